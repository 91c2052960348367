/*
 * Shows one tip at a time out of those laid out under a common root. OnCreate indexes them by
 * number and hides them, SetPopupTip opens the popup and selects one, and a tip's buy button leads
 * to the shop's guide.
 */
#include "lobby/options/KZPCtrlPopupTip.h"

#include "engine/base/Strings.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr int kFirstGuideHandle = 98;

ShopGuide* Shop() {
    return KZPPanelManager::inst().GetPanel<ShopGuide>(eKZPPanel::Shop);
}

} // namespace

void KZPCtrlPopupTip::OnCreate() {
    for (Object* tip : m_trmTipRoot->Children()) {
        // The text before the first dot is the key, so "3.MP" is found as 3; of two tips with the
        // same number the later one is kept.
        m_mapTip[ParseInt(Split(tip->Name(), '.').front())] = tip;
        tip->Hide();
        // A tip may have no buy button, and one that has it shows it only where the shop screen
        // exists.
        if (Object* buy = tip->FindDescendant("btnGoBuy"))
            buy->Show(Shop() != nullptr);
    }
}

void KZPCtrlPopupTip::SetPopupTip(int idx) {
    OpenPopup(eBackground::Dismissable);
    Select(GetTipTransform(idx));
}

Object* KZPCtrlPopupTip::GetTipTransform(int iKey) const {
    const auto found = m_mapTip.find(iKey);
    return found == m_mapTip.end() ? nullptr : found->second.Get();
}

void KZPCtrlPopupTip::Select(Object* tip) {
    // The previous tip is hidden before the new one is shown, so picking the same tip twice still
    // leaves it visible. Null leaves none selected.
    if (selected)
        selected->Hide();
    selected = tip;
    if (selected)
        selected->Show();
}

void KZPCtrlPopupTip::OnClickGoBuy(int handle) {
    // Handle 98 opens page 0 and handle 100 page 2. The popup closes even if there is no shop.
    if (ShopGuide* shop = Shop())
        shop->SetGuideEnter(handle - kFirstGuideHandle);
    OnClickExit();
}

ENGINE_COMPONENT(KZPCtrlPopupTip, KZPCtrlPopup) {
    ENGINE_FIELDS(m_trmTipRoot);
    ENGINE_HANDLERS(OnClickGoBuy);
}

} // namespace prxm2
