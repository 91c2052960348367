// Stand-in until the owner's version lands.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace prxm2 {

class KZPLiveGround : public Component {
public:
    bool m_bEnable = false;
    void SetEnable(bool enable) { m_bEnable = enable; }
};

} // namespace prxm2
