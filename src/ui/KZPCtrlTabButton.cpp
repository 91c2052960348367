/*
 * Repaints a tab whenever the toggle on its object changes or the tab is locked or unlocked. Both
 * routes end in SetButton, which reads the toggle afresh and paints the backgrounds, the title and
 * the icon from it. Both backgrounds stay shown from then on and are swapped by opacity alone.
 */
#include "ui/KZPCtrlTabButton.h"

#include "engine/anim/Animation.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Toggle.h"
#include "ui/Touches.h"

namespace prxm2 {
namespace {

constexpr Color kLockedTitle{0.5f, 0.5f, 0.5f, 1};

void Paint(Graphic* part, Color color, bool animate) {
    if (!part)
        return;
    part->color = color;
    if (auto* animation = part->GetObject().Get<Animation>(); animation && animate)
        animation->Play();
}

void Fade(Sprite* background, float alpha, bool animate) {
    if (background)
        Paint(background, background->color.WithAlpha(alpha), animate);
}

/// Shows a background, and gives the opacity that the layout gave it.
float Reveal(Sprite* background) {
    if (!background)
        return 1;
    background->Show();
    return background->color.a;
}

} // namespace

void KZPCtrlTabButton::OnCreate() {
    GetObject().Require<Toggle>().change.Add(*this, [this] { SetButton(); });
    SetEnable(enable);
}

void KZPCtrlTabButton::SetButton() {
    // A screen may lock a tab before it is first shown.
    if (!std::exchange(m_hasAlphas, true)) {
        // Read once, and before the first Fade: that sets one background's opacity to 0, and a
        // later reading would take this 0 for the layout's own value.
        normalAlpha = Reveal(m_sprNormal.Get());
        selectedAlpha = Reveal(m_sprSelected.Get());
    }
    const bool selected = GetObject().Require<Toggle>().Value();
    const Color color = selected ? m_clrSelected : m_clrNormal;
    Fade(m_sprNormal.Get(), selected ? 0 : normalAlpha, false);
    Fade(m_sprSelected.Get(), selected ? selectedAlpha : 0, selected);
    // A locked tab has a grey title even while it is selected, but its icon keeps the colour that
    // the toggle calls for.
    Paint(m_lblTitle.Get(), enable ? color : kLockedTitle, selected);
    Paint(m_sprIcon.Get(), color, selected);
}

void KZPCtrlTabButton::SetEnable(bool enabled) {
    enable = enabled;
    if (m_sprLock)
        m_sprLock->Show(!enable);
    SetButton();
    SetClickable(GetObject(), enable);
}

ENGINE_COMPONENT(KZPCtrlTabButton, Component) {
    ENGINE_FIELDS(m_lblTitle, m_sprIcon, m_sprLock, m_sprNormal, m_sprSelected, m_clrNormal, m_clrSelected,
                  enable);
    ENGINE_HANDLERS(SetButton);
}

} // namespace prxm2
