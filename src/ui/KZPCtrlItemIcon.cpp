/*
 * Remembers a tooltip for a sprite and hands it to the shared context bubble on a click. An
 * ItemHolder on the same object takes precedence over the text from SetData.
 */
#include "ui/KZPCtrlItemIcon.h"

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrlContext.h"
#include "ui/KZPCtrlManager.h"
#include "ui/Touches.h"

namespace prxm2 {

void KZPCtrlItemIcon::SetData(std::string_view sprite, const std::string& tooltip, int value) {
    GetObject().Require<Sprite>().SetSprite(sprite);
    m_strText = tooltip;
    // The new value is stored even without an animation. Going from 3 to 5 plays it, 5 to 5 does
    // not.
    if (value > std::exchange(prevValue, value) && m_animIncrease)
        KZPGlobal::PlayUIAnim(*m_animIncrease, "UI_SquadAbilitySumArrow");
}

void KZPCtrlItemIcon::OnCreate() {
    AcceptTouches(GetObject());
}

void KZPCtrlItemIcon::OnClick() {
    if (const auto* item = GetObject().Get<ItemHolder>())
        m_strText = KZPDataManager::GetString("item", std::to_string(item->GetItemID()));
    auto& bubble = KZPCtrlManager::inst().GetCtrl<KZPCtrlContext>(eCtrl::PopupContext);
    // A bubble that is already up is neither moved nor prolonged by another click.
    if (!m_strText.empty() && !bubble.IsShown())
        bubble.SetContextActive(GetObject(), m_strText);
}

ENGINE_COMPONENT(KZPCtrlItemIcon, KZPCtrl) {
    ENGINE_FIELDS(m_animIncrease, m_strText);
}

} // namespace prxm2
