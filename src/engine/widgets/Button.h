#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Makes its object pressable, and shows hover, press and disabled on everything inside it. A disabled button
/// stays in view and stops touches, but none of its object's components hears them.
class Button : public Component {
public:
    Event click;
    Event doubleClick;
    Event longPress; ///< when it has listeners, a long press ends without a click

    void SetEnabled(bool enabled) override;

    void OnCreate() override { Refresh(); }
    void OnHide() override;
    void OnHover(bool over) override;
    void OnPress(bool pressed) override;
    void OnClick() override { click.Raise(); }
    void OnDoubleClick() override { doubleClick.Raise(); }
    void OnLongPress() override;

private:
    void Refresh();

    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace engine
