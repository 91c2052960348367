#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// Hands the touches of its object to another, as the messages named here. An empty name is not sent.
class KZPMessageReceiver : public Component {
public:
    Ref<Object> trmMessageReceiver;
    std::string funcPress;
    std::string funcDrag;
    std::string funcClick;

    void OnCreate() override;
    void OnPress(bool pressed) override { Forward(funcPress, pressed); }
    void OnDrag(Vec2 delta) override { Forward(funcDrag, delta); }
    void OnClick() override { Forward(funcClick, {}); }

private:
    void Forward(const std::string& name, const Argument& argument) const;
};

} // namespace prxm2
