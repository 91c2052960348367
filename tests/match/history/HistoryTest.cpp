/*
 * Opens the season history from the menu and checks what its three tabs draw from prepared
 * replies. A case sets the answer first, then opens the screen or switches tabs, which requests
 * the seasons, and reads the visible rows afterwards. League and ranking rows share one control,
 * so label 1 tells them apart: "5" in a league row, "1090P" in a ranking row. The second case
 * delays the answers to switch tabs while a reply is on its way.
 */
#include "core/KZPDataManager.h"
#include "match/history/KZPCtrlItemHistory.h"
#include "match/history/KZPCtrlItemTourHistory.h"
#include "match/history/KZPPanelRanking.h"
#include "standins/server/Answer.h"
#include "tests/match/MatchPictures.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using Fault = InProcessServer::Fault;
using enum eKZPMessage;

// The fields go in by place: the season counts up from 1, "1090" becomes label 1 and "37" the
// description. A count of 0 gives an empty history.
CWorldRankingSeasonHistoryList RankingSeasons(int count) {
    CWorldRankingSeasonHistoryList list;
    for (int season = 0; season < count; ++season) {
        auto& row = *list.rows.emplace_back(std::make_shared<CWorldRankingSeasonHistory>());
        row.param = {"2026", std::to_string(season + 1), "9", "2", "4", "1090", "37"};
    }
    return list;
}

CNimbraLeagueSeasonHistoryList LeagueSeasons(int count, int league = 3) {
    CNimbraLeagueSeasonHistoryList list;
    for (int season = 0; season < count; ++season) {
        auto& row = *list.rows.emplace_back(std::make_shared<CNimbraLeagueSeasonHistory>());
        row.param = {"2026", std::to_string(season + 1), std::to_string(league), "4", "5", "1", "2", "3"};
    }
    return list;
}

class History : public SignedInTest {
protected:
    static KZPPanelRanking& Screen() {
        return *KZPPanelManager::inst().GetPanel<KZPPanelRanking>(eKZPPanel::History);
    }

    // The prepared body is the whole reply, as the request does not reach the server. `CountCalls`
    // still counts such a request, which the quick-switch case relies on.
    template <typename Record>
    void Answer(eKZPMessage message, const Record& record, double delay = 0) {
        server.Spoil(
            message,
            {.delay = delay, .reachesServer = false, .body = server::Answer().With(record).ToJson(message)});
    }

    /// Opens the history from the menu, as a player does.
    void Open() {
        TapWhenReady("btnMenu");
        TapWhenReady("btnHistory");
        UntilShown("History");
        UntilQuiet();
    }

    static std::vector<const KZPCtrlItemHistory*> Rows() {
        std::vector<const KZPCtrlItemHistory*> shown;
        for (const auto& row : Screen().m_ctrlViewHistory->GetGridRoot().ChildList()) {
            // The grid can hold hidden rows, so the count goes by the active ones.
            if (row->IsActive())
                shown.push_back(&row->Require<KZPCtrlItemHistory>());
        }
        return shown;
    }

    static std::string Label(const KZPCtrlItemHistory& row, int label) {
        return StripMarkup(row.m_lblLabels[label]->Text());
    }
};

TEST_F(History, EachTabListsItsSeasonsInItsOwnRows) {
    CNimbraLeagueSeasonHistoryList seasons = LeagueSeasons(2);
    seasons.rows[1]->param[2] = "0"; // a league that the table does not have
    Answer(NimbraLeagueSeasonHistory, seasons);
    Open();
    ASSERT_EQ(Rows().size(), 2U);
    EXPECT_EQ(StripMarkup(Rows()[1]->m_lblDesc->Text()),
              "- " + Format(KZPDataManager::GetString("nbleague", "group"), 4));
    const KZPCtrlItemHistory& league = *Rows()[0];
    EXPECT_EQ(Label(league, 1), "5");
    EXPECT_EQ(Label(league, 4), Format(KZPDataManager::GetString("tour", "finishrank"), 3));
    EXPECT_EQ(StripMarkup(league.m_lblDesc->Text()),
              KZPDataManager::GetString("leaguename", 3) + " " +
                  Format(KZPDataManager::GetString("nbleague", "group"), 4));

    Answer(WorldRankingSeasonHistory, RankingSeasons(3));
    Tap("btnTab2");
    UntilQuiet();
    RunFor(0.2);
    ASSERT_EQ(Rows().size(), 3U);
    EXPECT_EQ(Label(*Rows()[2], 0), "2026 " + KZPDataManager::GetString("label", "year") + " 3 " +
                                        KZPDataManager::GetString("label", "season"));
    EXPECT_EQ(Label(*Rows()[0], 1), "1090P");
    EXPECT_EQ(StripMarkup(Rows()[0]->m_lblDesc->Text()), "37");
    EXPECT_FALSE(Screen().m_objZeroHistory->IsActive());
    // The tab is opened again after each change of language, and that sends a new request, so the
    // callback has to set the answer anew each time.
    MatchPicture(*this, "history", [&] {
        Answer(WorldRankingSeasonHistory, RankingSeasons(3));
        Screen().OnClickHitoryTab(KZPPanelRanking::WorldRanking);
        UntilQuiet();
        RunFor(0.3);
    });

    // The tournament tab shows the win counts, which the club does not keep, and no rows.
    Tap("btnTab3");
    UntilQuiet();
    RunFor(0.2);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Screen().m_objTourHistory->IsActive());
    EXPECT_FALSE(Screen().m_objZeroHistory->IsActive());
    EXPECT_EQ(server.CountCalls(TournamentSeasonHistory), 1);
    KZPDataManager::SetCurrentLang(eDataString::KOR);
    Frames(2);
    const auto& box = Screen().m_objTourHistory->Require<KZPCtrlItemTourHistory>();
    EXPECT_EQ(StripMarkup(box.m_lbl512->Text()), Format(KZPDataManager::GetString("label", "timesWon"), 0))
        << "the box follows the language";
    KZPDataManager::SetCurrentLang(eDataString::ENG);
    UntilQuiet();

    // An empty season list brings up the notice for no history, whereas the tournament tab, also
    // without rows, shows its own box instead.
    Answer(NimbraLeagueSeasonHistory, LeagueSeasons(0));
    Tap("btnTab1");
    UntilQuiet();
    RunFor(0.2);
    EXPECT_TRUE(Screen().m_objZeroHistory->IsActive());
    EXPECT_FALSE(Screen().m_objTourHistory->IsActive());
}

// A reply for the tab that was left is dropped, so the league's seasons are never read as the ranking's.
TEST_F(History, AQuickSwitchDropsTheReplyOfTheTabLeft) {
    Answer(NimbraLeagueSeasonHistory, LeagueSeasons(1));
    Open();
    // The ranking's reply is held for 0.5 and the league's for 1, while the league tab is chosen
    // again after 0.1, so the ranking's seasons arrive when their tab is no longer current. The
    // counts 1, 2 and 4 differ so that the number of rows tells which reply was drawn.
    Answer(WorldRankingSeasonHistory, RankingSeasons(2), 0.5);
    Answer(NimbraLeagueSeasonHistory, LeagueSeasons(4), 1);
    // Faster than a player can tap past the loading indicator, as a slow reply would allow.
    Screen().OnClickHitoryTab(KZPPanelRanking::WorldRanking);
    RunFor(0.1);
    Screen().OnClickHitoryTab(KZPPanelRanking::NimbraLeague);
    // The first league call came from opening the screen, so the second is the switch back. At 0.3
    // after it the league's reply, held for 1, is still to come, and the one row is that of the
    // opening.
    RunUntil([&] { return server.CountCalls(NimbraLeagueSeasonHistory) == 2; });
    RunFor(0.3);
    ASSERT_EQ(Rows().size(), 1U) << "the ranking's seasons came, and were not drawn";
    EXPECT_EQ(Label(*Rows()[0], 1), "5");
    UntilQuiet();
    RunFor(0.2);
    ASSERT_EQ(Rows().size(), 4U);
    for (const KZPCtrlItemHistory* row : Rows())
        EXPECT_EQ(Label(*row, 1), "5") << "a league row";
    EXPECT_EQ(Screen().m_curTab, KZPPanelRanking::NimbraLeague);
}

} // namespace
} // namespace prxm2
