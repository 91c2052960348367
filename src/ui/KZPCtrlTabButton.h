#pragma once

#include "core/Prelude.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace prxm2 {

/// The look of a tab that has an icon or can be locked. It follows the toggle on its object, and each of its
/// parts is optional. Plain tabs need only the theme's style "tab".
class KZPCtrlTabButton : public Component {
public:
    Ref<Label> m_lblTitle;
    Ref<Sprite> m_sprIcon;
    Ref<Sprite> m_sprLock;
    Ref<Sprite> m_sprNormal;
    Ref<Sprite> m_sprSelected;
    Color m_clrNormal;
    Color m_clrSelected{0, 1, 0, 1};
    bool enable = true;

    void SetButton();
    void SetEnable(bool enabled);

    void OnCreate() override;

private:
    bool m_hasAlphas = false;
    float normalAlpha = 1;
    float selectedAlpha = 1;
};

} // namespace prxm2
