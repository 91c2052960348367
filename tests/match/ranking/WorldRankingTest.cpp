/*
 * Tests the world-ranking screen, from the season box, daily bars, ranking and match history to
 * the checks before a match, against an in-process server. Info, Rankers, Days and Matches build
 * the records, Answer plants one reply, AnswerShowing plants the three that a showing asks for,
 * and Open also shows the panel and waits for the traffic to end. Replies have to be planted
 * before the step that sends the request, or the server's own answer would come instead. BarValue,
 * ShortTime and WorldRankingRewardRow are plain functions and are also checked directly, on the
 * edges of their ranges.
 */
#include "club/KZPClubManager.h"
#include "core/KZPGlobal.h"
#include "match/modes/KZPCtrlItemRankFriend.h"
#include "match/modes/ModeMatch.h"
#include "match/ranking/KZPCtrlLeagueInfo.h"
#include "match/ranking/KZPCtrlLeaugeHistory.h"
#include "match/ranking/KZPCtrlPopupRankingReward.h"
#include "match/ranking/KZPPanelMatchRanking.h"
#include "match/start/KZPCtrlPopupGameStart.h"
#include "net/KZPWebServer.h"
#include "standins/server/Answer.h"
#include "tests/match/MatchPictures.h"
#include "tests/support/GameTest.h"
#include "tests/support/Records.h"
#include "tests/support/Targets.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPCtrlPopupMsg.h"

namespace prxm2 {
namespace {

using Fault = InProcessServer::Fault;

// A row for Rankers(). The defaults keep the lists short: {22, 500} is a club with 500 points that
// has played, with rank 0, which the screen treats as unranked.
struct sRanker {
    int club;
    int point = 0;
    int played = 1; ///< wins; 0 for a club that has not played
    int rank = 0;
};

class WorldRanking : public SignedInTest {
protected:
    static KZPPanelMatchRanking& Screen() {
        return *KZPPanelManager::inst().GetPanel<KZPPanelMatchRanking>(eKZPPanel::MatchWorldRaking);
    }
    static std::string Text(const Ref<Label>& label) { return StripMarkup(label->Text()); }
    static int Own() { return KZPClubManager::inst().GetClubID(); }

    // By default a club that has joined, with 1200 points on day 3. The year and the round are
    // fixed at 2026 and 12, which the title checks rely on.
    static CWorldRankingInfo Info(int matchesToday, int join = 1, int point = 1200, int day = 3) {
        using enum eKZPMSGWorldRankingInfo;
        CWorldRankingInfo info;
        // The first element names std::pair so that the type of the list can be deduced; the bare
        // braces after it are then converted to that type. The same form is used in the case lists
        // below.
        for (const auto& [field, value] : {std::pair{Year, 2026},
                                           {Round, 12},
                                           {Daily, day},
                                           {Off, 0},
                                           {Join, join},
                                           {Point, point},
                                           {DailyMatchCount, matchesToday}})
            info.Set(field, value);
        return info;
    }

    // Goals and Conceded are derived from the club id, as its remainders by 10 and 7, so a test
    // can work out what the own-club box should show without passing them in.
    static CWorldRankingRankerList Rankers(std::initializer_list<sRanker> rows) {
        using enum eKZPMSGWorldRankingRanker;
        CWorldRankingRankerList list;
        for (const sRanker& row : rows)
            AddRow(list, {{ClubID, row.club},
                          {ClubName, "Club " + std::to_string(row.club)},
                          {ClubNation, "KR"},
                          {ClubEmblem, ""},
                          {ClubEmblemParam1, ""},
                          {ClubEmblemParam2, ""},
                          {ClubEmblemParam3, ""},
                          {Win, row.played},
                          {Point, row.point},
                          {Goals, row.club % 10},
                          {Conceded, row.club % 7},
                          {Rank, row.rank}});
        return list;
    }

    // Days are numbered from 1 in the order given: Days({1150, 1420, 1685}) fills days 1, 2 and 3.
    static CWorldRankingDailyList Days(std::initializer_list<int> points) {
        using enum eKZPMSGWorldRankingDaily;
        CWorldRankingDailyList list;
        int day = 0;
        for (const int point : points) {
            auto& row = *list.rows.emplace_back(std::make_shared<CWorldRankingDaily>());
            row.Set(Daily, ++day);
            row.Set(Point, point);
        }
        return list;
    }

    // The home score is the one the screen takes as the user's: 3 to 1 is shown as a win below.
    // The time stays text, so a malformed one can be passed too.
    static CMatchHistoryList Matches(std::initializer_list<std::tuple<int, int, std::string>> rows) {
        using enum eKZPMSGMatchHistory;
        CMatchHistoryList list;
        for (const auto& [home, away, time] : rows) {
            auto& match = *list.rows.emplace_back(std::make_shared<CMatchHistory>());
            match.Set(MatchClubID, 7);
            match.Set(MatchClubName, "Rival");
            match.Set(HomeScore, home);
            match.Set(AwayScore, away);
            match.Set(MatchTime, time);
        }
        return list;
    }

    // Packs any number of records into one reply. With none, as for WorldRankingJoin, the reply is
    // a bare answer without rows.
    template <typename... Records>
    void Answer(eKZPMessage message, const Records&... records) {
        server::Answer answer;
        (answer.With(records), ...);
        server.Spoil(message, Fault::Reply(answer.ToJson(message)));
    }

    /// The three replies of a showing, in the order that they come.
    void AnswerShowing(const CWorldRankingInfo& info, const CWorldRankingRankerList& rankers = {},
                       const CMatchHistoryList& matches = {}, const CWorldRankingDailyList& daily = {}) {
        // The season and its daily points travel in one reply, so a showing makes three requests,
        // not four.
        Answer(eKZPMessage::WorldRankingInfo, info, daily);
        Answer(eKZPMessage::WorldRankingHistory, matches);
        Answer(eKZPMessage::WorldRankingRankerList, rankers);
    }

    // Returns once the replies have come, so labels and rows can be read right away.
    void Open(const CWorldRankingInfo& info, const CWorldRankingRankerList& rankers = {},
              const CMatchHistoryList& matches = {}) {
        AnswerShowing(info, rankers, matches);
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::MatchWorldRaking);
        UntilQuiet();
    }

    /// The clubs of the ranking as listed.
    static std::vector<std::string> Listed() {
        // Collects the names of the row objects, which are club ids as text, in child order, so a
        // comparison checks the order on screen as well as the clubs.
        std::vector<std::string> names;
        const KZPCtrlList& view = *Screen().m_ctrlView;
        for (int position = 0; position < view.GetChildCount(); ++position) {
            const Object& row = view.GetChild(position);
            // Inactive children are not on screen and do not count as listed.
            if (row.IsActive())
                names.push_back(std::string(row.Name()));
        }
        return names;
    }

    static void SetPoints(int mp, int cp) {
        SetClubFields({{eKZPMSGClubInfo::MP, mp}, {eKZPMSGClubInfo::CP, cp}});
    }
};

// The count shown is 15 less the matches played and stops at 0: 14 played leave 1, and 17 still
// show 0, not -2. The colour changes together with the start button, when nothing is left.
TEST_F(WorldRanking, TheSeasonBoxCountsTodaysMatchesDownAndClosesTheStartAtNone) {
    struct sCase {
        int played;
        std::string shown;
        bool open;
    };
    for (const sCase& c : {sCase{0, "[FFA800]15[-]", true},
                           {14, "[FFA800]1[-]", true},
                           {15, "[FF3300]0[-]", false},
                           {17, "[FF3300]0[-]", false}}) {
        SCOPED_TRACE(c.played);
        Open(Info(c.played));
        KZPPanelMatchRanking& screen = Screen();
        // Compared with its markup, because the colour is part of the rule.
        EXPECT_EQ(screen.m_lblLeageCount->Text(), c.shown);
        EXPECT_EQ(screen.m_btnStart->IsEnabled(), c.open);
        EXPECT_EQ(Text(screen.m_lblLeagePoint), "1200P");
        EXPECT_EQ(Text(screen.m_lblDay), Format(KZPDataManager::GetString("label", "days"), 3));
        EXPECT_EQ(Text(screen.m_lblTitle),
                  Format("2026 {0} 12 {1}", KZPDataManager::GetString("label", "year"),
                         KZPDataManager::GetString("label", "season")));
        // Leaves the screen so that the Open of the next case enters it afresh.
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
        UntilQuiet();
    }
}

TEST_F(WorldRanking, TheSeasonBoxFollowsTheLanguage) {
    Open(Info(0));
    // The language changes after the screen has been filled, and nothing is requested again, so
    // the labels have to be rebuilt from the data that the screen already holds.
    KZPDataManager::SetCurrentLang(eDataString::LAS);
    const KZPPanelMatchRanking& screen = Screen();
    EXPECT_EQ(Text(screen.m_lblDay), Format(KZPDataManager::GetString("label", "days"), 3));
    EXPECT_EQ(Text(screen.m_lblTitle), Format("{0} 2026 {1} 12", KZPDataManager::GetString("label", "year"),
                                              KZPDataManager::GetString("label", "season")));
    // The labels are indexed from 0 and the days count from 1, so index 6 reads day 7.
    EXPECT_EQ(Text(screen.m_ctrlLeague->m_lblDays[6]), Format(KZPDataManager::GetString("label", "days"), 7));
    // Static state, put back for the tests that follow.
    KZPDataManager::SetCurrentLang(eDataString::ENG);
}

// Between the two bounds the value grows evenly over 1300 points: 1450 is 650 above 800, and 650 /
// 1300 is 0.5. The points 799 and 2101 check that the value is held within 0 and 1.
TEST_F(WorldRanking, ABarIsEmptyUpTo800PointsAndFullFrom2100) {
    for (const auto& [point, value] :
         {std::pair{799, 0.f}, {800, 0.f}, {1450, 0.5f}, {2100, 1.f}, {2101, 1.f}})
        EXPECT_FLOAT_EQ(KZPCtrlLeagueInfo::BarValue(point), value) << point;
}

TEST_F(WorldRanking, TheDailyBarsFillOneAfterAnotherAndTodayShowsThePointsSoFar) {
    Open(Info(0));
    KZPCtrlLeagueInfo& bars = *Screen().m_ctrlLeague;
    using enum eKZPMSGWorldRankingDaily;
    CWorldRankingDailyList daily;
    for (const auto& [day, point] : {std::pair{1, 2100}, {2, 1450}, {3, 2100}}) {
        auto& row = *daily.rows.emplace_back(std::make_shared<CWorldRankingDaily>());
        row.Set(Daily, day);
        row.Set(Point, point);
    }
    bars.SetData(daily, 3, 800); // today's points so far beat the row of day 3
    // Bars are indexed from 0, so bar 2 is day 3 and bar 3 is the first day still to come, which
    // stays hidden.
    const auto shown = [&bars](int bar) { return bars.m_ctrlSlider[bar]->GetObject().IsActive(); };
    EXPECT_TRUE(shown(0) && shown(1) && shown(2));
    EXPECT_FALSE(shown(3));
    // Time goes on in steps: after 0.5 the first bar is still filling, by 1.1 it is full, and by
    // 2.1 the second has reached its own end at 0.5.
    RunFor(0.5);
    EXPECT_GT(bars.m_ctrlSlider[0]->Value(), 0.f);
    EXPECT_EQ(bars.m_ctrlSlider[1]->Value(), 0.f); // the second waits for the first
    RunFor(0.6);
    EXPECT_EQ(bars.m_ctrlSlider[0]->Value(), 1.f);
    RunFor(1);
    EXPECT_FLOAT_EQ(bars.m_ctrlSlider[1]->Value(), 0.5f);
    // Today's 800 points give a value of 0, where the 2100 in the row of day 3 would give 1.
    EXPECT_EQ(bars.m_ctrlSlider[2]->Value(), 0.f);

    // A day beyond the season draws nothing.
    bars.GetObject().Hide();
    bars.GetObject().Show();
    // 2100 points would fill a bar completely, so it is the day, not the points, that keeps every
    // bar hidden.
    bars.SetData({}, 8, 2100);
    RunFor(1);
    for (int bar = 0; bar < KZPCtrlLeagueInfo::kDays; ++bar)
        EXPECT_FALSE(shown(bar)) << bar;
}

TEST_F(WorldRanking, TheLeadingClubsDropTheOwnRowAtTheEndWhenTheClubIsAmongThem) {
    const int own = Own();
    // The own row comes twice, in its place and again as the last row. Five rows therefore make
    // four in the list, and the last one must not show the club a second time.
    Open(Info(0),
         Rankers({{11, 900, 1, 1}, {12, 800, 1, 2}, {own, 700, 1, 3}, {13, 600, 1, 4}, {own, 700, 1, 3}}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"11", "12", std::to_string(own), "13"}));
    KZPPanelMatchRanking& screen = Screen();
    EXPECT_EQ(Text(screen.m_lblRank), "3");
    // Trophies are indexed by rank - 1: rank 3 lights index 2 and leaves index 0 dark.
    EXPECT_FALSE(screen.m_trmTropy[0]->IsActive());
    EXPECT_TRUE(screen.m_trmTropy[2]->IsActive());
    // The remainders that Rankers() wrote for the own club, which shows that the box is filled
    // from the own row.
    EXPECT_EQ(Text(screen.m_lblGoal), std::to_string(own % 10));
    EXPECT_EQ(Text(screen.m_lblLost), std::to_string(own % 7));

    // Only as the last row, the club is listed; unranked, it has no rank and no trophy.
    AnswerShowing(Info(0), Rankers({{11, 900, 1, 1}, {12, 800, 1, 2}, {own, 0, 0, 0}}));
    // Calling OnShow makes the screen ask again without leaving it, so the replies just planted
    // replace the first ones.
    screen.OnShow();
    UntilQuiet();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"11", "12", std::to_string(own)}));
    EXPECT_EQ(Text(screen.m_lblRank), "-");
    for (const Ref<Object>& trophy : screen.m_trmTropy)
        EXPECT_FALSE(trophy->IsActive());
}

// Orders by points, highest first: 23 with 900, the own club with 700, then 22 and 24, which tie
// at 500 and keep the order of the reply. Club 21 has neither played nor scored and comes last.
TEST_F(WorldRanking, TheClubsNearTheUserComeByPointsThenThoseThatHaveNotPlayed) {
    const int own = Own();
    // Gives the own-club box rank 1 from the leading clubs. The reply below says rank 3, so a box
    // that wrongly followed the second view would show it.
    Open(Info(0), Rankers({{own, 900, 1, 1}}));
    KZPPanelMatchRanking& screen = Screen();
    // Both views ask with the same message, so the second reply has to be planted after the first
    // has been used and before the tap.
    Answer(eKZPMessage::WorldRankingRankerList,
           Rankers({{21, 0, 0}, {22, 500}, {23, 900}, {24, 500}, {25, 0, 1}, {own, 700, 1, 3}}));
    Tap("btnTab2");
    UntilQuiet();
    EXPECT_EQ(screen.m_sortPos, 0);
    // 25 has played and has no points: it is not shown.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"23", std::to_string(own), "22", "24", "21"}));
    EXPECT_EQ(Text(screen.m_lblRank), "1") << "the view near the user leaves the own-club box alone";

    // The same view again asks nothing.
    const int asked = server.CountCalls(eKZPMessage::WorldRankingRankerList);
    // 0 is the view already chosen, as m_sortPos shows above, so the number of calls must not
    // grow.
    screen.OnClickRankingSort(0);
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(eKZPMessage::WorldRankingRankerList), asked);
}

// A win brings 10 points, a draw 5, and a loss takes 5. A score of 0 to 15 is shown as a match
// given up, while 0 to 14 is a plain loss with its score.
TEST_F(WorldRanking, ARecentMatchShowsTheScoreThePointsItBroughtAndWhen) {
    struct sCase {
        int home, away;
        std::string time, score, points, shownTime;
    };
    const std::string giveUp = KZPDataManager::GetString("match", "giveup");
    const sCase cases[] = {
        {0, 15, "2026-12-29 14:05:33", giveUp, "[00c0ff]▼5[-]", "12.29 14:05"},
        {2, 2, "2026-01-03 09:00:00", "2 : 2", "[f13d3d]▲5[-]", "01.03 09:00"},
        {3, 1, "2026-01-03 21:30:00", "3 : 1", "[f13d3d]▲10[-]", "01.03 21:30"},
        {0, 14, "20260103 213000", "0 : 14", "[00c0ff]▼5[-]", ""}, // a time that is not written so
    };
    // Checks the conversion alone first: 2026-12-29 14:05:33 loses its year and seconds and
    // becomes 12.29 14:05. Text in another form gives an empty string, and its row below still
    // shows the score and the points.
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(KZPCtrlItemLeagueHistory::ShortTime(c.time), c.shownTime);
    }
    Open(Info(0), {},
         Matches(
             {{0, 15, cases[0].time}, {2, 2, cases[1].time}, {3, 1, cases[2].time}, {0, 14, cases[3].time}}));
    const KZPCtrlLeaugeHistory& history = *Screen().m_ctrlHistory;
    EXPECT_FALSE(history.m_trmZeroHistory->IsActive());
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        // Rows are taken by position, which has to match the order of the reply and so the order
        // of the cases.
        const auto& row = history.m_ctrlView->GetListItem(index)->Require<KZPCtrlItemLeagueHistory>();
        EXPECT_EQ(Text(row.m_lblTargetName), "Rival");
        EXPECT_EQ(Text(row.m_lblScore), cases[index].score);
        EXPECT_EQ(row.m_lblResult->Text(), cases[index].points);
        EXPECT_EQ(Text(row.m_lblStartTime), cases[index].shownTime);
    }

    // No matches are planted this time, so the sign for an empty history has to come back on.
    AnswerShowing(Info(0));
    Screen().OnShow();
    UntilQuiet();
    EXPECT_TRUE(history.m_trmZeroHistory->IsActive());
}

TEST_F(WorldRanking, TheSeasonAndTheMatchesReachTheHiddenScreenAndTheRankingDoesNot) {
    Open(Info(0), Rankers({{11, 900, 1, 1}}));
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
    UntilQuiet();
    // All three replies are planted, yet only the season and the history are requested below. Had
    // the hidden screen gone on to ask for the ranking, clubs 12 and 13 would be listed instead of
    // 11.
    AnswerShowing(Info(3, 1, 1500), Rankers({{12, 900, 1, 1}, {13, 800, 1, 2}}),
                  Matches({{1, 0, "2026-01-03 21:30:00"}}));
    KZPWebServer::inst().RequestWorldRankingInfo();
    KZPWebServer::inst().RequestWorldRankingHistory();
    UntilQuiet();
    KZPPanelMatchRanking& screen = Screen();
    EXPECT_EQ(Text(screen.m_lblLeagePoint), "1500P");
    EXPECT_EQ(screen.m_ctrlHistory->m_ctrlView->GetVisibleChildCount(), 1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"11"}));
}

// The ranks sit on the edges of the tiers: 5 is the last tested with a row of its own, 6 and 10
// share row 5, 11 is already in row 6, 100 is in row 11, and 101 and 5000 share row 12. Rank 0
// gives -1, which is no row and must not be used as an index.
TEST_F(WorldRanking, AFinalRankEarnsTheRewardOfItsTier) {
    for (const auto& [rank, row] : {std::pair{1, 0},
                                    {2, 1},
                                    {5, 4},
                                    {6, 5},
                                    {10, 5},
                                    {11, 6},
                                    {100, 11},
                                    {101, 12},
                                    {5000, 12},
                                    {0, -1}})
        EXPECT_EQ(WorldRankingRewardRow(rank), row) << rank;
}

TEST_F(WorldRanking, TheStartJoinsFirstAndConfirmsUnderTheModesOwnName) {
    // The second argument is the join state: 0 opens the screen for a club that has not joined,
    // with the join button showing.
    Open(Info(0, 0));
    EXPECT_TRUE(Screen().m_btnJoin->IsActive());
    Answer(eKZPMessage::WorldRankingJoin);
    // After joining, the screen asks for its data again, and this time the reply has to say
    // joined. With the first reply still in place, join would stay 0.
    AnswerShowing(Info(0, 1));
    Tap("btnStart");
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(eKZPMessage::WorldRankingJoin), 1);
    EXPECT_EQ(Screen().join, 1);
    EXPECT_FALSE(Screen().m_btnJoin->IsActive());
    const auto& confirm = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupGameStart>(eCtrl::PopupGameStart);
    EXPECT_TRUE(confirm.IsShown());
    EXPECT_EQ(Text(confirm.m_lblDesc), Format("[{0}] {1}", KZPDataManager::GetString("label", "worldRanking"),
                                              KZPDataManager::GetString("label", "autoMatching")));
    EXPECT_THAT(Text(confirm.m_lblMP), testing::HasSubstr(std::to_string(kSeasonMatchMP)));
}

TEST_F(WorldRanking, TooFewMatchPointsStopTheMatchAndTooFewConditionPointsAsk) {
    Open(Info(0));
    const auto messageHandle = [] {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupMsg>(eCtrl::PopupMsg).m_handle;
    };

    // One point short of the price, with plenty of condition, so only the match points can be what
    // stops the match.
    SetPoints(kSeasonMatchMP - 1, 100);
    // Calls the handler as the OK of the start confirmation would, without opening that popup.
    Screen().OnPopupOK(kSeasonConfirm);
    UntilShown("PopupMsg");
    EXPECT_EQ(messageHandle(), 105);
    Tap("PopupMsg/btnCancel");
    UntilQuiet();

    // The other way round: enough match points and one condition point too few. This popup is a
    // question, so it has a handle of its own to go on with.
    SetPoints(100, kSeasonMatchCP - 1);
    Screen().OnPopupOK(kSeasonConfirm);
    UntilShown("PopupMsg");
    EXPECT_EQ(messageHandle(), kLowCPHandle);
    Tap("PopupMsg/btnCancel");
    UntilQuiet();
    // Neither cancelled attempt may have got as far as the search or sent a request for an
    // opponent's team.
    EXPECT_FALSE(KZPCtrlManager::inst().IsActive(eCtrl::PopupFindOpponent));
    EXPECT_EQ(server.CountCalls(eKZPMessage::WorldRankingMatchTeamInfo), 0);

    // Going on with low condition looks for an opponent.
    Screen().OnPopupOK(kLowCPHandle);
    // The condition points are still one short here. The answer under kLowCPHandle goes on all the
    // same, which keeps the question from being asked in a loop.
    Frames(2);
    EXPECT_TRUE(KZPCtrlManager::inst().IsActive(eCtrl::PopupFindOpponent));
}

TEST_F(WorldRanking, Pictures) {
    const int own = Own();
    // The own club is given in its place and again at the end, the form in which the screen drops
    // the last row.
    const auto rankers = Rankers({{11, 2140, 9, 1},
                                  {12, 2085, 8, 2},
                                  {own, 1930, 7, 3},
                                  {13, 1875, 7, 4},
                                  {14, 1710, 6, 5},
                                  {15, 1650, 6, 6},
                                  {16, 1525, 5, 7},
                                  {own, 1930, 7, 3}});
    const auto matches = Matches({{3, 1, "2026-12-29 14:05:33"},
                                  {2, 2, "2026-12-29 13:40:10"},
                                  {0, 15, "2026-12-28 21:12:00"},
                                  {1, 2, "2026-12-28 20:01:45"}});
    // The panel may already be current when this runs a second time, so OnShow is called as well
    // to make the screen ask for its data again.
    const auto open = [&] {
        // Day 4 with 1930 points so far, after three finished days, so the picture has four bars
        // of different heights.
        AnswerShowing(Info(6, 1, 1930, 4), rankers, matches, Days({1150, 1420, 1685}));
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::MatchWorldRaking);
        Screen().OnShow();
        UntilQuiet();
        // The bars fill one after another, so the picture needs a longer wait than a single bar
        // would.
        RunFor(4);
    };
    open();
    MatchPicture(*this, "world-ranking", open);
}

} // namespace
} // namespace prxm2
