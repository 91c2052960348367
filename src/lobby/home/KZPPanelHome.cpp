/*
 * Runs the lobby screen: it requests the club's state, queues popups, keeps the notices current
 * and rotates the mode boxes. Opening the screen requests the alarm; UpdateAlarm then asks for any
 * season results and restarts two routines, one for popups, notices and badges, the other for the
 * boxes. Season replies land in members of the panel, where ShowQueuedPopups picks them up, and
 * m_pendingSeasonResults tells it how many answers are still due. The home reply fills the boxes,
 * which also sets the locks that OnClickMatch reads.
 */
#include "lobby/home/KZPPanelHome.h"

#include <algorithm>
#include <utility>

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "platform/AndroidManager.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

// The values are the idx that OnClickMatch receives, so their numbers matter: League is 3,
// WorldRanking is 4, and 5 is not assigned.
enum class eMatchButton { Arcade = 1, NationalTeam, League, WorldRanking, Tournament = 6 };

// These two handles tell OnPopupOK which question was confirmed, so they must differ.
constexpr int kReviewQuestion = 0;
constexpr int kRecoveryQuestion = 10;
constexpr int kStrengthForReview = 4300;
constexpr int kBuildingCount = 7;
constexpr float kBoxSeconds = 5;
constexpr float kSeasonResultWait = 10; ///< seconds; a season result that takes longer is shown next visit

Wait UntilClosed(eCtrl popup) {
    // The id is captured by value because the condition is still tested after this function has
    // returned. A popup that is not active ends the wait at once.
    return Until([popup] { return !KZPCtrlManager::inst().IsActive(popup); });
}

KZPPanelHome& Home() {
    return *Ref(KZPPanelManager::inst().GetPanel<KZPPanelHome>(eKZPPanel::Home));
}

void AnsweredSeasonResult() {
    int& pending = Home().m_pendingSeasonResults;
    // Stops at zero, so an answer that was not counted cannot cancel out a later request.
    pending = std::max(pending - 1, 0);
}

/// Keeps a season's end for the popups, unless it has come before: a request sent twice (two alarm replies in
/// a row) must not show it twice.
template <typename Field, typename Record>
void KeepSeasonResult(const Reply& reply, std::shared_ptr<Record>& kept, int& type, int& last) {
    // Comes before the early returns: an empty or repeated reply is still an answer, and the
    // popups must not go on waiting for it.
    AnsweredSeasonResult();
    std::shared_ptr<Record> season = reply.Read<Record>();
    if (!season)
        return;
    // Year and round become one number, so year 3, round 2 gives 302. Rounds must stay below 100
    // to keep seasons distinct.
    const int key = season->Int(Field::SeasonYear) * 100 + season->Int(Field::SeasonRound);
    if (std::exchange(last, key) == key)
        return;
    kept = std::move(season);
    type = reply.Param();
}

void RefusedSeasonResult(const Reply& reply) {
    // A refusal ends the wait too; without this the popups would be held up for the full
    // kSeasonResultWait.
    AnsweredSeasonResult();
    ToastRefusal(reply);
}

} // namespace

void KZPPanelHome::OnCreate() {
    KZPPanel::OnCreate();
    m_ctrlContext->Show();
}

void KZPPanelHome::OnUpdatePanel() {
    KZPWebServer& server = KZPWebServer::inst();
    if (bInitPanel()) {
        m_ctrlHomeItemList->SetUsingItem();
        server.RequestHomeInfo();
        server.RequestBuildingList();
        server.RequestInventoryItemList(0);
    }
    server.RequestMyClubAlarm();
    m_ctrlLevel->m_bUpdateReserve = true;
    // bFirstUpdate stays true until ShowQueuedPopups runs, so a visit taken up by the tutorial
    // leaves this question to be asked again on the next one.
    if (bFirstUpdate && links.hasStoredMatch && links.hasStoredMatch()) {
        KZPCtrlManager::inst().ActivePopup(kRecoveryQuestion, &GetObject(), ePopupType::Warning,
                                           KZPDataManager::GetPopupMessage("matchRecovery"),
                                           KZPDataManager::GetString("msg", "confirm"));
    }
    // Hidden until OnAnimateMatchInfo next picks a box to show.
    m_ctrlNBLeague->Hide();
    m_ctrlRanking->Hide();
    m_ctrlTournament->Hide();
}

void KZPPanelHome::UpdateAlarm() {
    using enum eKZPMSGClubAlarm;
    // A copy of the shared pointer keeps this record alive even if the manager's own is replaced
    // meanwhile.
    const std::shared_ptr<CClubAlarm> alarm = KZPClubManager::inst().m_cMyAlram;
    if (alarm->Flag(WorldRankingNewSeason)) {
        KZPWebServer::inst().RequestWorldRankingNewSeasonAlarm();
        // Counted before the routines start, so ShowQueuedPopups already knows that it has an
        // answer to wait for.
        ++m_pendingSeasonResults;
    }
    if (alarm->Flag(NimbraLeagueNewSeason)) {
        KZPWebServer::inst().RequestNimbraLeagueNewSeasonAlarm();
        ++m_pendingSeasonResults;
    }
    // Can only go from true to false: once the review has been asked for, or the alarm has come
    // without its flag, this panel does not ask again.
    m_bReviewAlarm = m_bReviewAlarm && alarm->Flag(Review);
    // Must precede OnUpdateAlarm, which asks the tutorial manager whether popups may appear.
    if (alarm->Int(Tutorial) == 0)
        KZPTutorialManager::inst().MarkAllClear();
    // A second alarm would otherwise leave two copies of each routine running. Results not yet
    // shown are held in members, so the new routine finds them.
    StopAllRoutines();
    StartRoutine(OnUpdateAlarm());
    StartRoutine(OnAnimateMatchInfo());
}

Routine KZPPanelHome::OnUpdateAlarm() {
    KZPTutorialManager& tutorial = KZPTutorialManager::inst();
    // The notices and badges below wait until the queued popups are closed. During the tutorial
    // the popups are skipped and stay queued.
    if (!tutorial.StartTutorial() && !tutorial.IsProgress(eTutorialStage::Basic))
        co_await ShowQueuedPopups();

    // Must finish before canRegisterCollection is asked, since the answer goes to both the notice
    // and the badge.
    if (links.checkCollection)
        co_await links.checkCollection();
    const bool bCollection = links.canRegisterCollection && links.canRegisterCollection();
    SetNotice("newRegister", "OnClickCollection", bCollection);

    // UpdateBuildingNotices dereferences the list. Until it arrives, the market notice and all the
    // menu's badges wait as well.
    co_await Until([] { return KZPClubManager::inst().cBuildingList != nullptr; });
    const bool bBuild = UpdateBuildingNotices();
    SetNotice("newMarket", "OnClickTranferMarket",
              KZPClubManager::inst().m_cMyAlram->Flag(eKZPMSGClubAlarm::Exchange));
    m_ctrlContext->UpdateAlramIcon(bBuild, bCollection);
}

Routine KZPPanelHome::ShowQueuedPopups() {
    KZPCtrlManager& controls = KZPCtrlManager::inst();
    // The flag is cleared even when the event window is not registered, so the window gets one
    // chance per panel.
    if (std::exchange(bFirstUpdate, false) && controls.FindCtrl(eCtrl::PopupEvent)) {
        controls.GetCtrl(eCtrl::PopupEvent).SetPopup();
        co_await UntilClosed(eCtrl::PopupEvent);
    }
    // Adds up frame times until the answers are in or 10 seconds have passed. A result that comes
    // later stays in its member for the next run.
    for (float waited = 0; m_pendingSeasonResults > 0 && waited < kSeasonResultWait; waited += Time::Delta())
        co_await NextFrame();
    // Only a result whose Param was 0 is shown; another stays in the member until a newer season
    // replaces it.
    if (cNimbraLeagueNewSeason && iNimbraLeagueNewSeasonType == 0 && links.showLeagueResult) {
        // Emptying the member keeps the result from showing twice. The pointer that exchange
        // returns keeps the record alive until the call ends.
        links.showLeagueResult(*std::exchange(cNimbraLeagueNewSeason, nullptr));
        co_await UntilClosed(eCtrl::PopupNBLeagueResult);
    }
    if (cWorldRankingNewSeason && iWorldRankingNewSeasonType == 0 && links.showWorldRankingResult) {
        links.showWorldRankingResult(*std::exchange(cWorldRankingNewSeason, nullptr));
        co_await UntilClosed(eCtrl::PopupLeagueResult);
    }
    // Strictly above the threshold: 4300 does not ask, 4301 does. A weaker squad leaves the flag
    // set, so a later run can still ask.
    if (m_bReviewAlarm && KZPGlobal::GetSqaudAbility() > kStrengthForReview) {
        m_bReviewAlarm = false;
        controls.ActivePopup(kReviewQuestion, &GetObject(), ePopupType::Confirm,
                             KZPDataManager::GetPopupMessage("review"));
        co_await UntilClosed(eCtrl::PopupMsg);
    }
}

// The first building under construction decides; failing that, the first one earning a reward. The stadium
// earns from its first level on, so a reward must not hide a finished upgrade of a later building.
bool KZPPanelHome::UpdateBuildingNotices() {
    using enum eKZPMSGBuilding;
    const CBuildingList& buildings = *KZPClubManager::inst().cBuildingList;
    const int count = std::min(buildings.nCount(), kBuildingCount);
    // Both go first because at most one is put back; otherwise the old notice would remain when
    // the deciding building changes.
    m_ctrlHomeItemList->RemoveNotices("compUpgrade");
    m_ctrlHomeItemList->RemoveNotices("compReward");
    for (const auto& [flag, cool, notice] :
         {std::tuple{Build, BuildCool, "compUpgrade"}, std::tuple{Reward, RewardCool, "compReward"}}) {
        // All buildings are searched for construction before any is searched for a reward. If
        // building 0 has a reward ready and building 3 is being built with time left, building 3
        // decides: no notice shows and the result is false.
        for (int index = 0; index < count; ++index) {
            const CBuilding& building = *buildings[index];
            if (building.Flag(flag)) {
                const bool isDone = building.Int(cool) == 0;
                SetNotice(notice, "OnClickMyInfo", isDone);
                return isDone;
            }
        }
    }
    return false;
}

void KZPPanelHome::SetNotice(const std::string& key, const std::string& handler, bool shown) {
    if (shown)
        m_ctrlHomeItemList->AddNotices(key, handler);
    else
        m_ctrlHomeItemList->RemoveNotices(key);
}

Routine KZPPanelHome::OnAnimateMatchInfo() {
    for (;;) {
        m_ctrlNBLeague->Show(enabledMatchInfo == 0);
        m_ctrlRanking->Show(enabledMatchInfo == 1);
        m_ctrlTournament->Show(enabledMatchInfo == 2);
        // Advanced before the wait, so a restarted routine goes on to the next box. Starting from
        // 2, the order is tournament, league, ranking.
        enabledMatchInfo = (enabledMatchInfo + 1) % 3;
        co_await Seconds(kBoxSeconds);
    }
}

void KZPPanelHome::SetMatchInfo(const CHomeWorldRankingInfo& ranking, const CHomeNimbraLeagueInfo& league,
                                const CHomeTournamentInfoList& tournaments) {
    m_ctrlRanking->SetData(ranking);
    m_ctrlNBLeague->SetData(league);
    m_ctrlTournament->SetData(tournaments);
}

void KZPPanelHome::OnClickMatch(int idx) {
    const KZPClubManager& club = KZPClubManager::inst();
    KZPPanelManager& screens = KZPPanelManager::inst();
    const auto mode = static_cast<eMatchButton>(idx);
    // Tested before the lock, so a club without a league gets this message even when the league is
    // locked too.
    if (mode == eMatchButton::League && club.IsNimbraLeagueNotYet())
        return KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetClientMessage(64));
    if ((mode == eMatchButton::League && club.IsNimbraLeagueLock()) ||
        (mode == eMatchButton::WorldRanking && club.IsWorldRankingLock()))
        return KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetString("serverMsg", "101"));
    // An idx without a case, such as 5, does nothing.
    switch (mode) {
    case eMatchButton::Arcade: return screens.SetCurPanel(eKZPPanel::MatchArcade);
    case eMatchButton::NationalTeam: return screens.SetCurPanel(eKZPPanel::MatchAMatch);
    case eMatchButton::League: return screens.SetCurPanel(eKZPPanel::MatchNimbraLeague);
    case eMatchButton::WorldRanking: return screens.SetCurPanel(eKZPPanel::MatchWorldRaking);
    case eMatchButton::Tournament:
        KZPWebServer::inst().RequestTournamentInfo();
        return screens.SetCurPanel(eKZPPanel::MatchTournament);
    }
}

void KZPPanelHome::OnClickBGM() {
    KZPAudioManager::inst().OnShuffleBGM(eKZPBGM::RANDOM);
}

void KZPPanelHome::OnPopupOK(int handle) {
    if (handle == kRecoveryQuestion) {
        // Whoever connects hasStoredMatch must connect this link too, since calling an empty
        // std::function throws.
        links.resendStoredMatch();
    } else if (handle == kReviewQuestion) {
        KZPWebServer::inst().RequestRegisterReview();
        KZPGlobal::GoMarket();
    }
}

void AddHomeReplies(ReplyTable& replies) {
    replies.Add(eKZPMessage::HomeInfo, [](const Reply& reply) {
        // One reply carries the data of three boxes, and each record reads its own part from it.
        Home().SetMatchInfo(CHomeWorldRankingInfo(reply), CHomeNimbraLeagueInfo(reply),
                            CHomeTournamentInfoList(reply));
    });
    replies.Add(
        eKZPMessage::WorldRankingNewSeasonAlarm,
        [](const Reply& reply) {
            KZPPanelHome& home = Home();
            KeepSeasonResult<eKZPMSGWorldRankingNewSeason>(reply, home.cWorldRankingNewSeason,
                                                           home.iWorldRankingNewSeasonType,
                                                           home.m_lastWorldRankingSeason);
        },
        RefusedSeasonResult);
    replies.Add(
        eKZPMessage::NimbraLeagueNewSeasonAlarm,
        [](const Reply& reply) {
            KZPPanelHome& home = Home();
            KeepSeasonResult<eKZPMSGNimbraLeagueNewSeason>(
                reply, home.cNimbraLeagueNewSeason, home.iNimbraLeagueNewSeasonType, home.m_lastLeagueSeason);
        },
        RefusedSeasonResult);
}

ENGINE_COMPONENT(KZPPanelHome, KZPPanel) {
    ENGINE_FIELDS(m_ctrlContext, m_ctrlNBLeague, m_ctrlRanking, m_ctrlTournament, m_ctrlInfinity,
                  m_ctrlHomeItemList, m_ctrlLevel);
    ENGINE_HANDLERS(OnClickMatch, OnClickBGM, OnPopupOK);
}

} // namespace prxm2
