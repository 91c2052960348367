#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "ui/Ids.h"

namespace prxm2 {

/// Disables the button on its object while the screen or control that it leads to is not registered.
class LeadsTo : public Component {
public:
    std::optional<eKZPPanel> screen;
    std::optional<eCtrl> control;

    void Refresh() const;
    void OnShow() override { Refresh(); }
};

} // namespace prxm2
