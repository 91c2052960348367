/*
 * Plays the burst of a reward box, then uncovers one reward and, a second later, the skip text.
 * Both SetPopup overloads end in the same scene, started through the base class's Begin.
 */
#include "lobby/reveals/KZPCtrlPopupEventBox.h"

#include "core/audio/KZPAudioManager.h"
#include "engine/scene/Reflect.h"
#include "match/result/KZPCtrlRewardItem.h"

namespace prxm2 {
namespace {

constexpr float kBurst = 0.5f;
constexpr float kBeforeSkip = 1;

} // namespace

void KZPCtrlPopupEventBox::SetPopup(const CReceiveItem& item) {
    using enum eKZPMSGReceiveItem;
    Begin(BeginEffectScene());
    m_ctrlRewardItem->SetReceiveItem(item.Int(ItemID), item.Int(Count), 0);
    // The scene shows the reward again after the 0.5 second burst, so it must be hidden here,
    // before that wait is over.
    m_ctrlRewardItem->GetObject().Hide();
}

void KZPCtrlPopupEventBox::SetPopup(const CReceiveItemList& items) {
    if (const auto first = items.First())
        SetPopup(*first);
}

Routine KZPCtrlPopupEventBox::BeginEffectScene() {
    m_trmContent->Hide();
    m_lblSkip->GetObject().Hide();
    m_effectStart->PlayEffect();
    co_await Seconds(kBurst);
    m_ctrlRewardItem->GetObject().Show();
    m_trmContent->Show();
    KZPAudioManager::inst().PlayAudioClip(eKZPAudioClip::GetEnd, 1, 1);
    co_await Seconds(kBeforeSkip);
    m_lblSkip->GetObject().Show();
}

// An early press does not stop the scene: the reward still appears at 0.5 seconds and the skip
// text at 1.5, and from then on a press closes the popup.
void KZPCtrlPopupEventBox::OnClickExit() {
    m_effectStart->EndEffect();
    if (IsSkippable())
        Close();
}

ENGINE_COMPONENT(KZPCtrlPopupEventBox, KZPCtrlReveal) {
    ENGINE_FIELDS(m_ctrlRewardItem);
    ENGINE_HANDLERS(OnClickExit);
}

} // namespace prxm2
