/*
 * Runs the world-ranking screen, from loading its data to starting a match. Showing it requests
 * the season info and the match history; the info reply fills the labels and bars and then
 * requests the club list, which arrives through OnReceiveData. m_sortPos picks the list to request
 * and also how the reply is laid out. A match starts in steps: the start button opens a confirm,
 * OnPopupOK checks the points, and only then does the search for an opponent begin.
 */
#include "match/ranking/KZPPanelMatchRanking.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "match/modes/KZPCtrlItemRankFriend.h"
#include "match/modes/ModeMatch.h"
#include "match/modes/ModeTexts.h"
#include "match/ranking/KZPCtrlLeagueInfo.h"
#include "match/ranking/KZPCtrlLeaugeHistory.h"
#include "match/ranking/KZPCtrlPopupPlayerRank.h"
#include "match/ranking/KZPCtrlPopupRankingReward.h"
#include "match/start/KZPCtrlPopupGameStart.h"
#include "match/start/KZPPopupFindOpponent.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

constexpr int kTopView = 1; ///< the other view, 0, has the clubs near the user

bool HasPlayed(const CWorldRankingRanker& ranker) {
    using enum eKZPMSGWorldRankingRanker;
    // Judged by the match counts and not by points, since a club can have played and still have
    // none.
    return ranker.Int(Win) > 0 || ranker.Int(Draw) > 0 || ranker.Int(Lose) > 0;
}

/// The clubs near the user come unordered: those that have played by points, ties as they came, then
/// those that have not played yet. A club that has played and has no points is left out.
std::vector<std::shared_ptr<CWorldRankingRanker>> NearOrder(const CWorldRankingRankerList& list) {
    using enum eKZPMSGWorldRankingRanker;
    std::vector<std::shared_ptr<CWorldRankingRanker>> scored;
    std::vector<std::shared_ptr<CWorldRankingRanker>> unplayed;
    for (const auto& ranker : list) {
        if (!HasPlayed(*ranker))
            unplayed.push_back(ranker);
        else if (ranker->Int(Point) > 0)
            scored.push_back(ranker);
    }
    // The stable sort keeps ties in arrival order: A 900, B 1200, C 900 and an unplayed D come out
    // as B, A, C, D.
    std::ranges::stable_sort(scored, std::greater{}, [](const auto& ranker) { return ranker->Int(Point); });
    scored.insert(scored.end(), unplayed.begin(), unplayed.end());
    return scored;
}

} // namespace

void KZPPanelMatchRanking::OnCreate() {
    KZPPanel::OnCreate();
    m_pfItem->Hide();
}

void KZPPanelMatchRanking::OnShow() {
    KZPPanel::OnShow();
    KZPWebServer& server = KZPWebServer::inst();
    // The two replies are handled apart: the history fills only its own control, while the info
    // leads on to the club list.
    server.RequestWorldRankingInfo();
    server.RequestWorldRankingHistory();
}

void KZPPanelMatchRanking::SetWorldRankingInfo(const CWorldRankingInfo& cWorldRankingInfo,
                                               const CWorldRankingDailyList& cWorldRankingInfoList) {
    using enum eKZPMSGWorldRankingInfo;
    // Kept so that WriteSeason can write the texts again after a language change without a new
    // request.
    m_cInfo = cWorldRankingInfo;
    const int daily = cWorldRankingInfo.Int(Daily);
    join = cWorldRankingInfo.Int(Join);
    nPoint = cWorldRankingInfo.Int(Point);
    WriteSeason();

    // Can fall below 0 when the count passes the daily limit. Two matches over gives -2, which
    // shows as 0 in the FF3300 colour and disables the start button, just as exactly 0 does.
    const int left = kDailyMatches - cWorldRankingInfo.Int(DailyMatchCount);
    m_lblLeageCount->SetText(Format("[{0}]{1}[-]", left < 1 ? "FF3300" : "FFA800", std::max(left, 0)));
    m_lblLeagePoint->SetText(Format("{0}P", nPoint));
    m_ctrlLeague->SetData(cWorldRankingInfoList, daily, nPoint);
    m_btnStart->SetEnabled(left > 0);
    // The join button is there only while the club has not joined.
    m_btnJoin->Show(join == 0);
    // Requests the view selected last, so a refresh of the info keeps the user's choice.
    KZPWebServer::inst().RequestWorldRankingRankerList(m_sortPos);
}

void KZPPanelMatchRanking::WriteSeason() {
    using enum eKZPMSGWorldRankingInfo;
    m_lblTitle->SetText(SeasonTitle(m_cInfo.Text(Year), m_cInfo.Text(Round)));
    m_lblDay->SetText(Format(KZPDataManager::GetString("label", "days"), m_cInfo.Int(Daily)));
}

void KZPPanelMatchRanking::OnLanguageChanged() {
    // It hears of the change while it is being made too, before any season has come.
    if (m_cInfo.Text(eKZPMSGWorldRankingInfo::Year).empty())
        return;
    WriteSeason();
    m_ctrlLeague->NameDays();
}

void KZPPanelMatchRanking::OnReceiveData(const std::any& objList) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so other data and a null list are both ignored.
    if (const auto* list = std::any_cast<std::shared_ptr<CWorldRankingRankerList>>(&objList); list && *list)
        ListRankers(**list);
}

void KZPPanelMatchRanking::ListRankers(const CWorldRankingRankerList& list) {
    using enum eKZPMSGWorldRankingRanker;
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    const auto add = [this](const CWorldRankingRanker& ranker) {
        Object& row = m_ctrlView->Adding(*m_pfItem);
        // Rows carry the club's id as their name.
        row.SetName(ranker.Text(ClubID));
        row.Require<KZPCtrlItemRankFriend>().SetData(ranker);
    };
    if (m_sortPos == kTopView) {
        const int ownClub = KZPClubManager::inst().GetClubID();
        const int last = list.nCount() - 1;
        // The server ends the leading clubs with the user's own row, which is dropped when the club is
        // among them already.
        bool metEarlier = false;
        // Resets the own-club labels before the search, so they do not keep old figures when the
        // list lacks the club. The other view leaves these labels alone.
        ClearOwnClub();
        for (int position = 0; position <= last; ++position) {
            const CWorldRankingRanker& ranker = *list[position];
            // With rows A, own, C, own, the club is met at position 1 and the loop stops before
            // position 3. With A, B, own, nothing was met earlier, so the last row is shown and
            // fills the own-club labels too.
            if (position == last && metEarlier)
                break;
            if (ranker.Int(ClubID) == ownClub) {
                ShowOwnClub(ranker);
                metEarlier = true;
            }
            add(ranker);
        }
    } else {
        // The own-club labels are not written from this list; only the rows change.
        for (const auto& ranker : NearOrder(list))
            add(*ranker);
    }
    m_ctrlView->EndAdd();
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

void KZPPanelMatchRanking::ClearOwnClub() {
    m_lblRank->SetText("-");
    for (const Ref<Object>& trophy : m_trmTropy)
        trophy->Hide();
    m_lblGoal->SetText("0");
    m_lblLost->SetText("0");
}

void KZPPanelMatchRanking::ShowOwnClub(const CWorldRankingRanker& ranker) {
    using enum eKZPMSGWorldRankingRanker;
    const int rank = ranker.Int(Rank);
    // Rank 0 stands for no rank here: it shows "-" and, as places count from 1, no trophy either.
    m_lblRank->SetText(rank == 0 ? std::string("-") : std::to_string(rank));
    for (size_t place = 0; place < m_trmTropy.size(); ++place)
        m_trmTropy[place]->Show(rank == static_cast<int>(place) + 1);
    m_lblGoal->SetText(Format("{0}", ranker.Text(Goals)));
    m_lblLost->SetText(Format("{0}", ranker.Text(Conceded)));
}

void KZPPanelMatchRanking::OnSetWorldRankingHistory(const CMatchHistoryList& cMatchHistoryList) {
    m_ctrlHistory->SetPopup(cMatchHistoryList);
}

void KZPPanelMatchRanking::OnClickRankingSort(int index) {
    // A click on the selected view sends nothing.
    if (index == m_sortPos)
        return;
    // Set before the request, because ListRankers reads it to lay out the reply.
    m_sortPos = index;
    KZPWebServer::inst().RequestWorldRankingRankerList(m_sortPos);
}

void KZPPanelMatchRanking::OnClickStart() {
    // Starting also joins a club that has not joined yet. The confirm opens without waiting for
    // the reply, and join keeps its value until the next SetWorldRankingInfo.
    if (join == 0)
        KZPWebServer::inst().RequestWorldRankingJoin();
    const std::string desc =
        Format("[{0}] [FFC222]{1}[-]", KZPDataManager::GetString("label", "worldRanking"),
               KZPDataManager::GetString("label", "autoMatching"));
    OpenSeasonConfirm(GetObject(), eKZPMatchType::WorldRanking, desc, "icon_match4");
}

void KZPPanelMatchRanking::OnPopupOK(int handle) {
    // One start can come through here twice: first with the confirm's handle and, when condition
    // points are short, again with kLowCPHandle after the user chooses to play on.
    if (SeasonMatchGoesAhead(handle, GetObject()))
        StartFindGame();
}

// No search has begun before an OK, so there is nothing to stop. A join already sent by
// OnClickStart is not taken back.
void KZPPanelMatchRanking::OnPopupCancel(int /*handle*/) {}

void KZPPanelMatchRanking::StartFindGame() {
    KZPCtrlManager::inst()
        .GetCtrl<KZPPopupFindOpponent>(eCtrl::PopupFindOpponent)
        .StartFindGame(eKZPMatchType::WorldRanking, 0);
}

void KZPPanelMatchRanking::OnClickLeagueJoin() {
    KZPWebServer::inst().RequestWorldRankingJoin();
}

void KZPPanelMatchRanking::OnClickReward() {
    KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupRankingReward>(eCtrl::PopupLeagueReward).SetPopup(nPoint);
}

void KZPPanelMatchRanking::OnClickPlayerRank() {
    KZPCtrlManager::inst()
        .GetCtrl<KZPCtrlPopupPlayerRank>(eCtrl::PopupPlayerRank)
        .SetPopup(KZPCtrlPopupPlayerRank::kWorldRanking);
}

ENGINE_COMPONENT(KZPPanelMatchRanking, KZPPanel) {
    ENGINE_FIELDS(m_lblTitle, m_ctrlView, m_pfItem, m_lblLeageCount, m_lblLeagePoint, m_lblDay, m_ctrlLeague,
                  m_lblRank, m_trmTropy, m_lblGoal, m_lblLost, m_btnStart, m_btnJoin, m_ctrlHistory);
    ENGINE_HANDLERS(OnClickRankingSort, OnClickStart, OnClickLeagueJoin, OnClickReward, OnClickPlayerRank,
                    OnPopupOK, OnPopupCancel, OnLanguageChanged);
}

} // namespace prxm2
