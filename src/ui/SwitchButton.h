#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// A button with two faces, of which one shows.
class SwitchButton : public Component {
public:
    Ref<Object> trmOn;
    Ref<Object> trmOff;

    void OnUpdate(bool on) const;

    /// Disabling also switches it off.
    void SetEnable(bool enable) const;
};

} // namespace prxm2
