/*
 * Fills a buff's tooltip with icon, title and description, then plays its short life. The public
 * set-ups choose the texts and hand over to Present, which restarts the StartVisible routine. That
 * routine waits out the delay while transparent, appears with animation and sound, tells the
 * parent to arrange its list, and after two seconds fades and hides. A new set-up cuts short the
 * one still running.
 */
#include "lobby/buff/KZPCtrlBuffDesc.h"

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/audio/KZPAudioManager.h"
#include "core/tables/BalanceTables.h"
#include "engine/anim/Animation.h"
#include "engine/base/DataError.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr int kQuickViewItem = 50008;
constexpr int kSubscriptionItem = 10101;
constexpr float kFullyVisibleSeconds = 2;
constexpr int kFadeFrames = 5;

std::string SubscriptionName() {
    return KZPDataManager::GetString("item", KZPDataManager::inst().GetItemDesc(kSubscriptionItem).keyName);
}

} // namespace

void KZPCtrlBuffDesc::SetUsingItem(eKZPMSGClubInfo index, const std::string& szDecs, float delayTime,
                                   Object* parent) {
    Describe(szDecs);
    // Only the quick view has a case of its own; any other index is presented as the subscription.
    if (index == eKZPMSGClubInfo::QuickViewCool)
        Present(KZPDataManager::inst().GetItemDesc(kQuickViewItem).szIconName,
                KZPDataManager::GetString("item", "quickView"), delayTime, parent);
    else
        Present("icon_item_subscription", SubscriptionName(), delayTime, parent);
}

void KZPCtrlBuffDesc::SetFixedStats(Object* parent) {
    Describe("");
    Present("icon_item_fixedStats", SubscriptionName(), 0, parent);
}

void KZPCtrlBuffDesc::SetEventBuff(int index, const std::string& szDecs, float delayTime, Object* parent) {
    Describe(szDecs);
    Present(Format("buff_event{0}", index), KZPDataManager::GetString("buffEvent", index), delayTime, parent);
}

void KZPCtrlBuffDesc::SetAssosiationBuff(int index, const std::string& szDecs, int iBuffLevel, float deleTime,
                                         Object* parent) {
    // Ids count buildings from 1 and the array from 0: 10003 is building 3 and reads element 2.
    // The check has to come before that read, and it throws before the tooltip has been touched.
    const int building = index - kAssociationBuffs;
    if (building < 1 || building > std::ssize(KZPGlobal::m_assosiationUpgrade))
        throw DataError(Format("there is no association buff {0}", index));
    // The benefit grows in proportion to the level: an upgrade value of 2 at level 3 puts 6 into
    // the title.
    const float benefit = KZPGlobal::m_assosiationUpgrade[building - 1] * iBuffLevel;
    Describe(szDecs);
    Present(Format("buff_asso{0}", building),
            Format(KZPDataManager::GetString("label", Format("assBuff{0}Benefit", building)), benefit),
            deleTime, parent);
}

void KZPCtrlBuffDesc::SetNewPlayerData(Object* parent) {
    const std::string title = Format("{0}!\n{1}", KZPDataManager::GetString("notices", "newRegister1"),
                                     KZPDataManager::GetString("notices", "goClubmanager"));
    Present("Icon_Item_card", title, 0.5f, parent);
}

void KZPCtrlBuffDesc::Describe(const std::string& text) const {
    // The label is optional. An empty text hides it, and a later text shows it again.
    if (!m_lblDesc)
        return;
    m_lblDesc->SetText(text);
    m_lblDesc->Show(!text.empty());
}

void KZPCtrlBuffDesc::Present(const std::string& sprite, const std::string& title, float delay,
                              Object* parent) {
    m_sprIcon->SetSprite(sprite);
    m_lblTitle->SetText(title);
    Show();
    // Without this the routine of an earlier set-up would go on, and its fade would hide the
    // tooltip in the middle of the new showing.
    StopAllRoutines();
    StartRoutine(StartVisible(delay, parent));
}

Routine KZPCtrlBuffDesc::StartVisible(float delay, Ref<Object> parent) {
    float& alpha = GetObject().look.alpha;
    // Transparent but not hidden during the delay, so the tooltip still counts as shown for
    // whoever looks at its visibility.
    alpha = 0;
    if (delay > 0)
        co_await Seconds(delay);
    alpha = 1;
    if (auto* animation = GetObject().Get<Animation>())
        animation->Play();
    KZPAudioManager::inst().PlayAudioClip(eKZPAudioClip::Button1);
    // Tested after the wait, just before use. The message goes out once the tooltip can be seen,
    // not when it was set up.
    if (parent)
        parent->SendMessage("OnArrangeList");

    co_await Seconds(kFullyVisibleSeconds);
    // Starts one step below full, so the five frames have alpha 0.8, 0.6, 0.4, 0.2 and 0. The fade
    // is counted in frames, so its length follows the frame rate.
    for (int left = kFadeFrames - 1; left >= 0; --left) {
        alpha = static_cast<float>(left) / kFadeFrames;
        co_await NextFrame();
    }
    Hide();
}

ENGINE_COMPONENT(KZPCtrlBuffDesc, KZPCtrl) {
    ENGINE_FIELDS(m_sprIcon, m_lblTitle, m_lblDesc);
}

} // namespace prxm2
