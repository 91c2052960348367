/*
 * Lights the home menu's badges and sends its buttons to their screens. KZPPanelHome calls
 * UpdateAlramIcon with the building and collection states it has worked out; the other badges come
 * from the club's alarm record, which must be set by then, and from hasEventProgress. Buttons that
 * lead to a screen go through Open, which switches to it and folds the menu.
 */
#include "lobby/home/KZPCtrlContextMenu.h"

#include "club/KZPClubManager.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlManager.h"
#include "ui/Roles.h"

namespace prxm2 {
namespace {

constexpr int kFreeCardTab = 3;
constexpr int kOpenSquadMission = 100007;

} // namespace

void KZPCtrlContextMenu::UpdateAlramIcon(bool bBuild, bool bCollection) {
    using enum eKZPMSGClubAlarm;
    const CClubAlarm& alarm = *KZPClubManager::inst().m_cMyAlram;
    const bool bEvent = hasEventProgress && hasEventProgress();
    // Keeps the order of eBadge, because the position here picks the sprite in m_sprNewAlarm.
    const std::array on{
        alarm.Flag(Shop), alarm.Flag(Mail), alarm.Flag(Mission), alarm.Flag(Friend), bCollection,
        bEvent,           bBuild,           alarm.Flag(Exchange)};
    for (size_t badge = 0; badge < on.size(); ++badge)
        m_sprNewAlarm[badge]->Show(on[badge]);
    // Shop and Mail come before Mission and stay out of the number: with Shop, Mission and
    // Building on, three badges show but the label reads 2.
    const auto count = std::count(on.begin() + Index(eBadge::Mission), on.end(), true);
    m_MenuAlramCount->Show(count > 0);
    m_MenuAlramCount->SetText(Format("{0}", count));
}

void KZPCtrlContextMenu::Unfold(bool unfolded) const {
    m_root->Show(unfolded);
    m_btnUnfold->Show(!unfolded);
}

void KZPCtrlContextMenu::Open(eKZPPanel screen) {
    KZPPanelManager::inst().SetCurPanel(screen);
    OnClickExit();
}

void KZPCtrlContextMenu::OnClickShop() {
    KZPTutorialManager& tutorial = KZPTutorialManager::inst();
    auto* guide = KZPPanelManager::inst().GetPanel<ShopGuide>(eKZPPanel::Shop);
    // The guide is set up before the screen opens. If the shop panel is not found, the tutorial
    // step stays where it is.
    if (guide && tutorial.IsProgress(eTutorialStage::Basic)) {
        tutorial.AddStep();
        guide->SetGuideEnter(kFreeCardTab);
    }
    Open(eKZPPanel::Shop);
}

void KZPCtrlContextMenu::OnClickMyInfo() {
    KZPWebServer::inst().RequestMyClubInfo();
    Open(eKZPPanel::Club);
}

void KZPCtrlContextMenu::OnClickSquad() {
    Open(eKZPPanel::Squad);
    KZPWebServer::inst().RequestMissionTutorialClear(kOpenSquadMission);
}

void KZPCtrlContextMenu::OnClickEvent() {
    KZPCtrlManager::inst().GetCtrl(eCtrl::PopupEvent).SetPopup();
    OnClickExit();
}

void KZPCtrlContextMenu::OnClickGoCummunity() {
    KZPGlobal::GoCummunity();
}

ENGINE_COMPONENT(KZPCtrlContextMenu, KZPCtrl) {
    ENGINE_FIELDS(m_root, m_btnUnfold, m_sprNewAlarm, m_MenuAlramCount);
    // Notices refer to some of these handlers by string, so renaming one also means changing
    // KZPPanelHome and ScreenOpenedBy.
    ENGINE_HANDLERS(OnClickMenuUnfold, OnClickShop, OnClickMail, OnClickMission, OnClickFriend, OnClickOption,
                    OnClickAssosiation, OnClickMyInfo, OnClickRanking, OnClickInventory, OnClickCollection,
                    OnClickTranferMarket, OnClickSquad, OnClickManagement, OnClickEvent, OnClickGoCummunity);
}

} // namespace prxm2
