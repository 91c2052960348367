// Stand-in until the owner's version lands.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

class KZPLiveAnimator : public Component {
public:
    Ref<Object> mLookTarget;
    float lookWeight = 0.1f;

    void SetLookAtBall(Object* target, float weight) {
        mLookTarget = target;
        lookWeight = weight;
    }
};

} // namespace prxm2
