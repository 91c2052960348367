// Stand-in until the owner's version lands.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace prxm2 {

class KZPLiveMinimap : public Component {
public:
    void SetPlayerPos(int, float, float, float) {}
    void SetBallPos(float, float, float) {}
    void SetLineColor(int, Color) {}
    void SetCenterColor(int, Color) {}
    void SetVisible(bool) {}
};

} // namespace prxm2
