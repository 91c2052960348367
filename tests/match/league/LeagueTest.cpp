/*
 * Runs the league screen and its popups against an in-process server with planted replies, and
 * checks the rank rules on their own. The fixture builds a league record and a club table, plants
 * them as answers, opens the panel and waits until it is quiet; tests then read the rows or the
 * arguments of the last request. A reply has to be planted before the panel change or tap that
 * asks for it. The reward and result popups get their input directly and read the league table of
 * the data manager.
 */
#include "club/KZPClubManager.h"
#include "core/KZPGlobal.h"
#include "core/tables/BalanceTables.h"
#include "lobby/home/KZPPanelHome.h"
#include "match/league/KZPCtrlPopupNBLeagueResult.h"
#include "match/league/KZPCtrlPopupNBLeaugeReward.h"
#include "match/league/KZPPanelMatchLeague.h"
#include "match/start/KZPCtrlPopupGameStart.h"
#include "net/KZPWebServer.h"
#include "standins/server/Answer.h"
#include "tests/match/MatchPictures.h"
#include "tests/support/GameTest.h"
#include "tests/support/Records.h"
#include "tests/support/Targets.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using Fault = InProcessServer::Fault;

// One club of the table. The state is that of the day's match: 0 none, 1 open to a challenge, 2
// won, 3 drawn and 4 lost.
struct sClub {
    int rank;
    int id;
    int win = 0;
    int draw = 0;
    int lose = 0;
    int state = 0;
};

// The defaults are day 3, league 3 and group 2 with no match played, so a test names only the
// field it is about.
struct sInfo {
    int daily = 3;
    int league = 3;
    int group = 2;
    int played = 0;
};

// Plants the server's answers and finds the rows of the screen. Record builders are static, while
// the methods that touch the server need the running fixture.
class League : public SignedInTest {
protected:
    static KZPPanelMatchLeague& Screen() {
        return *KZPPanelManager::inst().GetPanel<KZPPanelMatchLeague>(eKZPPanel::MatchNimbraLeague);
    }
    static std::string Text(const Ref<Label>& label) { return VisibleText(label->GetObject()); }
    // The id comes from the signed-in club, so a table can hold a row for the user without a fixed
    // number.
    static int Own() { return KZPClubManager::inst().GetClubID(); }

    static CNimbraLeagueInfo Info(const sInfo& info) {
        using enum eKZPMSGNimbraLeagueInfo;
        CNimbraLeagueInfo record;
        record.Set(Year, 2026);
        record.Set(Round, 9);
        record.Set(Daily, info.daily);
        record.Set(Off, 0);
        record.Set(LeagueID, info.league);
        record.Set(GroupID, info.group);
        record.Set(DailyMatchCount, info.played);
        return record;
    }

    // Each name holds a backslash and the letter n, not a real line break. The screen has to turn
    // that pair into a break, which is why the rows and the confirm read "Rival501".
    static CNimbraLeagueClubList Clubs(std::initializer_list<sClub> clubs) {
        using enum eKZPMSGNimbraLeagueClub;
        CNimbraLeagueClubList list;
        for (const sClub& club : clubs)
            AddRow(list, {{Rank, club.rank},
                          {ClubID, club.id},
                          {ClubName, "Rival\\n" + std::to_string(club.id)},
                          {ClubNation, "KR"},
                          {ClubEmblem, ""},
                          {ClubEmblemParam1, ""},
                          {ClubEmblemParam2, ""},
                          {ClubEmblemParam3, ""},
                          {Win, club.win},
                          {Draw, club.draw},
                          {Lose, club.lose},
                          {Goals, 2 * club.win},
                          {Conceded, club.lose},
                          {MatchState, club.state}});
        return list;
    }

    // The same table can answer the request for the own league or, with another message, the one
    // for a different league. The param goes along in the reply and is used for the number of
    // world groups.
    void AnswerTable(const CNimbraLeagueClubList& clubs,
                     eKZPMessage message = eKZPMessage::NimbraLeagueClubList, int param = 0) {
        server.Spoil(message, Fault::Reply(server::Answer().With(clubs).WithParam(param).ToJson(message)));
    }

    // Both replies are planted before the panel changes, since entering the panel sends the first
    // request and the club table is asked for after it. UntilQuiet then waits for both to be done.
    void Open(const sInfo& info, const CNimbraLeagueClubList& clubs) {
        server.Spoil(eKZPMessage::NimbraLeagueInfo,
                     Fault::Reply(server::Answer().With(Info(info)).ToJson(eKZPMessage::NimbraLeagueInfo)));
        AnswerTable(clubs);
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::MatchNimbraLeague);
        UntilQuiet();
    }

    // Rows are named by club id. The own club has no such row, as it sits in the fixed one.
    static KZPCtrlItemLeague& Row(int club) {
        return RequireTarget("clubs/" + std::to_string(club)).Require<KZPCtrlItemLeague>();
    }

    // Tells which one of three marks is shown: -1 for none and 99 for more than one. With marks 0
    // and 2 shown, the value goes from -1 to 0 and then to 99, so a doubled mark cannot pass for a
    // single one.
    static int ShownMark(const std::array<Ref<Object>, 3>& marks) {
        int shown = -1;
        for (int mark = 0; mark < 3; ++mark)
            if (marks[mark]->IsShown())
                shown = shown == -1 ? mark : 99;
        return shown;
    }

    /// The arguments of the last such call, as the server reads them.
    std::string Arguments(eKZPMessage message) const {
        // Goes from the newest request to the oldest, so the first match is the last call. A form
        // without a Message field compares unequal and is passed over.
        for (auto request = server.Requests().rbegin(); request != server.Requests().rend(); ++request) {
            if (request->form->Find("Message") == std::to_string(static_cast<int>(message)))
                return KZPGlobal::Decrypt(request->form->Find("Data").value_or(""));
        }
        // With no such call the result is empty, and a check for an argument in it fails.
        return "";
    }

    static void SetPoints(int mp, int cp) {
        SetClubFields({{eKZPMSGClubInfo::MP, mp}, {eKZPMSGClubInfo::CP, cp}});
    }

    static std::string Toast() { return VisibleText(RequireTarget("SystemMsg/lblMessage")); }
};

// The state is 1 for up, 0 for staying and -1 for down. In league 3, ranks 1 to 3 rise, 4 to 6
// stay and 7 and below fall.
TEST(LeaguePromotion, FollowsTheLeagueTheGroupAndTheRank) {
    struct sCase {
        int league, group, rank, state;
    };
    // The lowest league lifts ranks 1 to 9 whatever the group is, and rank 10 stays. League 7 has
    // nothing above it, so its first place stays too. Elsewhere a group of 0 or a rank of 0 gives
    // 0.
    const sCase cases[] = {
        {1, 1, 1, 1}, {1, 1, 9, 1},  {1, 0, 5, 1},   {1, 1, 10, 0}, {7, 1, 1, 0},
        {7, 1, 6, 0}, {7, 1, 7, -1}, {6, 3, 10, -1}, {3, 2, 3, 1},  {3, 2, 4, 0},
        {3, 2, 6, 0}, {3, 2, 7, -1}, {3, 0, 1, 0},   {3, 0, 9, 0},  {3, 2, 0, 0}, // not ranked
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.league << "/" << c.group << "/" << c.rank);
        EXPECT_EQ(KZPGlobal::GetNimbraLeagueState(c.league, c.group, c.rank), c.state);
    }
}

// The tier is an index into the reward arrays, which run from the worst to the best: rank 1 gives
// 4 and rank 3 gives 2. The -1 means no reward and must be tested before it is used as an index.
TEST(LeagueRewardTier, RanksSevenToNineAreTheWorstTierAndTenGetsNone) {
    const std::pair<int, int> cases[] = {{1, 4}, {2, 3}, {3, 2},   {4, 1}, {6, 1},
                                         {7, 0}, {9, 0}, {10, -1}, {0, -1}};
    for (const auto& [rank, tier] : cases)
        EXPECT_EQ(NimbraLeagueRewardTier(rank), tier) << rank;
}

// The own club sits in the fixed row; the rivals show points 3/2/1, their marks, trophies and the day's
// match.
TEST_F(League, TheTableShowsPointsMarksAndTheDaysMatches) {
    // A win earns 3 points, a draw 2 and a loss 1, so 5, 2 and 3 make 15 + 4 + 3 = 22. Four losses
    // alone still make 4. Each match state from 0 to 4 occurs among the rivals.
    const CNimbraLeagueClubList clubs = Clubs({{1, 501, 5, 2, 3, 1},
                                               {3, 502, 4, 0, 0, 2},
                                               {4, Own(), 3, 1, 0, 1},
                                               {6, 503, 1, 1, 1, 3},
                                               {7, 504, 0, 0, 4, 4},
                                               {10, 505, 0, 0, 0, 0}});
    Open({.played = 3}, clubs);
    MatchPicture(*this, "league", [&] {
        // The panel is left first so that opening it again is a real change, which sends its
        // requests anew.
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
        UntilQuiet();
        Open({.played = 3}, clubs);
    });
    KZPPanelMatchLeague& screen = Screen();
    // The record says that 3 matches were played and the label reads 5, so it does not show the
    // played count as it is.
    EXPECT_EQ(Text(screen.m_lblMatchCnt), "5");
    EXPECT_EQ(Text(screen.m_lblClass), "Silver League Group 2");
    EXPECT_EQ(Text(screen.m_lblDay), "Day 3");
    EXPECT_EQ(screen.m_sprLeagueIcon->GetSprite(), "league3");
    // Six clubs came and five rows are shown, because the own club was moved to the fixed row.
    EXPECT_EQ(screen.m_ctrlView->GetVisibleChildCount(), 5);
    EXPECT_TRUE(FindTargets("clubs/" + std::to_string(Own())).empty());
    EXPECT_EQ(Text(screen.m_ctrlMyInfo->m_lblRank), "4");
    EXPECT_EQ(Text(screen.m_ctrlMyInfo->m_lblTotal), "11");
    EXPECT_EQ(Text(screen.m_ctrlMyInfo->m_lblRankState), "Stays");

    // What a row must show. The arrow is 0 for up, 1 for staying and 2 for down; the trophy is 0
    // to 2 for the first three ranks and -1 for none.
    struct sRow {
        int club;
        std::string rank, points, state;
        int arrow, trophy;
        bool start;
    };
    // Club 505 stands at rank 10 without a match: its rank reads "-", yet it still carries the
    // mark for going down.
    const sRow rows[] = {
        {501, "1", "22", "", 0, 0, true},       {502, "3", "12", "Won", 0, 2, false},
        {503, "6", "6", "Drawn", 1, -1, false}, {504, "7", "4", "Lost", 2, -1, false},
        {505, "-", "0", "", 2, -1, false},
    };
    for (const sRow& expected : rows) {
        SCOPED_TRACE(expected.club);
        KZPCtrlItemLeague& row = Row(expected.club);
        EXPECT_EQ(Text(row.m_lblRank), expected.rank);
        EXPECT_EQ(Text(row.m_lblTotal), expected.points);
        EXPECT_EQ(Text(row.m_lblClubName), "Rival" + std::to_string(expected.club));
        EXPECT_EQ(Text(row.m_lblState), expected.state);
        // The box behind the result is shown only when there is a word to put in it, so a match
        // still open and no match at all both hide it.
        EXPECT_EQ(row.m_sprState->IsShown(), !expected.state.empty());
        EXPECT_EQ(row.m_btnStart->GetObject().IsShown(), expected.start);
        EXPECT_EQ(ShownMark(row.m_trmArraw), expected.arrow);
        EXPECT_EQ(ShownMark(row.m_trmTropy), expected.trophy);
    }
}

// A league that the table does not know is named "-" and has no badge; a club of no league sees no box.
TEST_F(League, AnUnknownLeagueIsShownAsNone) {
    // League 8 is past the end of the table. The name falls back to "-" and the icon to none,
    // while the group is still written.
    Open({.league = 8}, Clubs({{1, 501}}));
    EXPECT_EQ(Text(Screen().m_lblClass), "- Group 2");
    EXPECT_EQ(Screen().m_sprLeagueIcon->GetSprite(), "");
    EXPECT_EQ(Text(Screen().m_lblTable), "- Group 2");
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
    UntilQuiet();
    Open({.league = 0}, Clubs({{1, 501}}));
    EXPECT_EQ(Text(Screen().m_lblClass), "- Group 2");
    // The count is still 1 from the first opening: for league 0 the screen does not ask for a club
    // table.
    EXPECT_EQ(server.CountCalls(eKZPMessage::NimbraLeagueClubList), 1);
    EXPECT_EQ(Text(Screen().m_lblDay), "Day 3");
    UntilQuiet();
}

// Day 1 has no day before it, today none after it, and the requests name the day.
TEST_F(League, TheDaysStepFromTheFirstToToday) {
    // The record makes day 2 today, so the screen opens on that day with the way forward shut and
    // the way back open.
    Open({.daily = 2}, Clubs({{1, 501}}));
    KZPPanelMatchLeague& screen = Screen();
    EXPECT_THAT(Arguments(eKZPMessage::NimbraLeagueClubList), testing::HasSubstr("\"Daily\":2"));
    EXPECT_FALSE(screen.m_btnNextTab->IsEnabled());
    EXPECT_TRUE(screen.m_btnPrevTab->IsEnabled());

    // The same club comes back with rank 2 instead of 1, so the row checked below can only be from
    // the new reply.
    AnswerTable(Clubs({{2, 501}}));
    Tap("btnPrevDay");
    UntilQuiet();
    EXPECT_EQ(Text(screen.m_lblDay), "Day 1");
    EXPECT_THAT(Arguments(eKZPMessage::NimbraLeagueClubList), testing::HasSubstr("\"Daily\":1"));
    EXPECT_FALSE(screen.m_btnPrevTab->IsEnabled());
    EXPECT_TRUE(screen.m_btnNextTab->IsEnabled());
    EXPECT_EQ(Text(Row(501).m_lblRank), "2");

    // The last day of the season is as far as the days go.
    screen.m_nDaily = 7;
    screen.OnClickLeagueDaily(7);
    // Called directly, since the button is disabled on this day. The step past day 7 must be
    // refused by the routine itself.
    screen.OnClickNextDaily();
    EXPECT_EQ(screen.m_iCurDay, 7);
    EXPECT_FALSE(screen.m_btnNextTab->IsEnabled());
    // Waits for the request of day 7, so that no reply is still on its way when the test ends.
    UntilQuiet();
}

// An empty reply says so and keeps the table that was shown.
TEST_F(League, AnEmptyTableKeepsTheOldOne) {
    // Two rows are put on show first, so the count at the end can tell a kept table from a cleared
    // one.
    Open({}, Clubs({{1, 501}, {2, 502}}));
    AnswerTable(Clubs({}), eKZPMessage::NimbraLeagueOtherLeagueInfo);
    Tap("btnMaster");
    UntilQuiet();
    // The toast is how the user learns that the tap was answered, as the table itself does not
    // change.
    EXPECT_EQ(Toast(), KZPDataManager::GetClientMessage("noResult"));
    EXPECT_EQ(Screen().m_ctrlView->GetVisibleChildCount(), 2);
}

// These labels are put together from several texts, so a change of language has to build them
// again. The rows must not be added a second time while that happens.
TEST_F(League, TheTextsWrittenInCodeFollowTheLanguage) {
    Open({}, Clubs({{1, 501}, {2, 502}}));
    KZPDataManager::SetCurrentLang(eDataString::KOR);
    Frames(2);
    EXPECT_EQ(Screen().m_ctrlView->GetVisibleChildCount(), 2);
    // The expected words are looked up after the switch, so they are in the new language. Looked
    // up earlier, they would be the English ones.
    const std::string group = Format(KZPDataManager::GetString("nbleague", "group"), 2);
    EXPECT_EQ(Text(Screen().m_lblTable), KZPDataManager::GetString("leaguename", 3) + " " + group);
    EXPECT_EQ(Text(Screen().m_lblDay), Format(KZPDataManager::GetString("label", "days"), 3));
    EXPECT_EQ(Text(Screen().m_lblClass), KZPDataManager::GetString("leaguename", 3) + " " + group);
    // The language is set through a static call and not through this screen, so it is put back for
    // whatever runs next.
    KZPDataManager::SetCurrentLang(eDataString::ENG);
}

// The master league is league 7 group 1 and the world league 6; their marks are those of their own league.
TEST_F(League, TheMasterAndWorldLeaguesShowTheirOwnMarks) {
    // The user's league is 1, where rank 7 still goes up. The same rank gets the mark for going
    // down in the master league below.
    Open({.league = 1, .group = 4}, Clubs({{7, 501}}));
    EXPECT_EQ(ShownMark(Row(501).m_trmArraw), 0);

    // By the rules of the user's own league 1 both clubs would go up. In league 7 rank 6 stays and
    // rank 7 goes down, so the marks show which league was used.
    AnswerTable(Clubs({{6, 601}, {7, 602}}), eKZPMessage::NimbraLeagueOtherLeagueInfo);
    Tap("btnMaster");
    UntilQuiet();
    EXPECT_THAT(Arguments(eKZPMessage::NimbraLeagueOtherLeagueInfo), testing::HasSubstr("\"LeagueID\":7"));
    EXPECT_EQ(ShownMark(Row(601).m_trmArraw), 1);
    EXPECT_EQ(ShownMark(Row(602).m_trmArraw), 2);
    EXPECT_EQ(Text(Screen().m_lblTable), "Master League Group 1");

    // The 12 is sent as the param of the reply, and the screen keeps it as the number of world
    // groups.
    AnswerTable(Clubs({{1, 701}}), eKZPMessage::NimbraLeagueOtherLeagueInfo, 12);
    Tap("btnWorld");
    UntilQuiet();
    EXPECT_THAT(Arguments(eKZPMessage::NimbraLeagueOtherLeagueInfo),
                testing::AllOf(testing::HasSubstr("\"LeagueID\":6"), testing::HasSubstr("\"GroupID\":1")));
    EXPECT_EQ(Screen().m_worldGroupMax, 12);
    // In the world league even the first place is marked as staying.
    EXPECT_EQ(ShownMark(Row(701).m_trmArraw), 1);
}

// A rival's start button opens the confirm with its name; the points are checked before the request.
TEST_F(League, ARivalIsChallengedFromItsRowOnceThePointsAreThere) {
    // State 1 gives the rival's row its start button, without which there would be nothing to tap.
    Open({}, Clubs({{1, 501, 0, 0, 0, 1}}));
    auto& confirm = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupGameStart>(eCtrl::PopupGameStart);

    // MP is one short of the 20 that a match takes, and CP is plentiful, so only the MP check can
    // stop the start.
    SetPoints(19, 50);
    Tap("clubs/501/btnStart");
    UntilShown("PopupGameStart");
    EXPECT_EQ(Text(confirm.m_lblDesc), "[Nimbra League] Rival501");
    EXPECT_EQ(confirm.m_sprIcon->GetSprite(), "icon_match2");
    TapWhenReady("PopupGameStart/btnOK");
    UntilShown("PopupMsg");
    EXPECT_EQ(VisibleText(RequireTarget("PopupMsg/lblContent")),
              KZPDataManager::GetPopupMessage("notEnoughMP"));
    TapWhenReady("PopupMsg/btnCancel");
    UntilQuiet();
    // The check is made before anything is sent, so the server has not heard of the match.
    EXPECT_EQ(server.CountCalls(eKZPMessage::NimbraLeagueMatchTeamInfo), 0);

    // MP is now just enough and CP too low. A lack of CP only asks: OK on that message lets the
    // request go out, and the server then refuses it with the planted result 2.
    SetPoints(20, 9);
    server.Spoil(eKZPMessage::NimbraLeagueMatchTeamInfo,
                 Fault::Result(eKZPMessage::NimbraLeagueMatchTeamInfo, 2));
    Tap("clubs/501/btnStart");
    TapWhenReady("PopupGameStart/btnOK");
    UntilShown("PopupMsg");
    EXPECT_EQ(VisibleText(RequireTarget("PopupMsg/lblContent")),
              KZPDataManager::GetPopupMessage("notEnoughCP"));
    TapWhenReady("PopupMsg/btnOK");
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(eKZPMessage::NimbraLeagueMatchTeamInfo), 1);
    EXPECT_THAT(Arguments(eKZPMessage::NimbraLeagueMatchTeamInfo), testing::HasSubstr("\"MatchClubID\":501"));
    // The season is about to end: the server's text, and no match.
    EXPECT_EQ(Toast(), KZPDataManager::GetServerErrorMessage(84'000'002));
    // A refused team request must end the chain, so the match itself is never started.
    EXPECT_EQ(server.CountCalls(eKZPMessage::MatchStart), 0);
}

// Opened for league 3, it starts on league 3 with rank 1 first; a club of no league sees the first league.
TEST_F(League, TheRewardTableOpensOnTheUsersLeague) {
    // The league counts from 1 and the row from 0, so league 3 selects row 2. League 0 and the
    // unknown league 8 both fall back to row 0.
    auto& popup = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupNBLeaugeReward>(eCtrl::PopupNBLeagueReward);
    for (const auto& [league, selected] : {std::pair{3, 2}, std::pair{0, 0}, std::pair{8, 0}}) {
        SCOPED_TRACE(league);
        popup.SetPopup(league);
        Frames(3);
        EXPECT_EQ(popup.curSelected, selected);
        // The mark in the list is kept apart from curSelected, so both are checked: they have to
        // point at the same row.
        const Object* row = popup.m_ctrlViewTitle->m_checkbox->GetSelected();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Name(), std::to_string(selected));
        const std::string title = VisibleText(*row->FindDescendant("lblTitle"));
        EXPECT_EQ(title, KZPDataManager::GetString("leaguename", selected + 1));
        const sDataNimbraLeague& table = KZPDataManager::inst().m_listNimbraLeague[selected];
        // The nine paid ranks share five captions, as places 4 to 6 and 7 to 9 are paid alike.
        const std::string captions[] = {"1st", "2nd", "3rd", "4th to 6th", "7th to 9th"};
        // The list starts with the best place and the arrays with the worst, hence 4 - place:
        // "1st" reads index 4 and "7th to 9th" index 0.
        for (int place = 0; place < 5; ++place) {
            auto& tier = popup.m_ctrlViewReward->GetListItem(place)->Require<KZPCtrlItemLeagueReward>();
            EXPECT_EQ(VisibleText(tier.m_lblRank->GetObject()), captions[place]);
            EXPECT_EQ(VisibleText(tier.m_lblReward1->GetObject()),
                      StripMarkup(KZPCtrlItemLeagueReward::RewardText(table.szKeyReward1[4 - place],
                                                                      table.szKeyReward1Count[4 - place])));
        }
        // Closed after each case, so the next SetPopup has to choose the league afresh.
        popup.OnClickExit();
        Frames(2);
    }
    // Its own league is written in gold.
    popup.SetPopup(3);
    Frames(3);
    MatchPicture(*this, "league-reward", [&] {
        popup.OnClickExit();
        popup.SetPopup(3);
        Frames(30);
    });
    // The raw text is read because the gold is markup at its start, which the visible text leaves
    // out.
    EXPECT_THAT(popup.m_ctrlViewTitle->GetListItem(2)->FindDescendant("lblTitle")->Require<Label>().Text(),
                testing::StartsWith("[FFA800]"));
}

// The season's end: the tier of the final rank, and up, stay or down by name; no reward beyond rank 9 or for
// a league the table does not know.
TEST_F(League, TheSeasonEndSaysTheRewardAndTheNextLeague) {
    using enum eKZPMSGNimbraLeagueNewSeason;
    // One season's end. The tier is the index of the expected reward, and the result is the whole
    // sentence with the name of the next league.
    struct sCase {
        int league, group, rank;
        int tier; ///< -1 none
        std::string result;
    };
    const auto name = [](int league) { return KZPDataManager::GetString("leaguename", league); };
    // Rank 3 of league 4 is tier 2 and leads to league 5. Rank 2 would earn tier 3 and rank 9 tier
    // 0, but leagues 0 and 8 have no row in the table, so those cases expect no reward. The next
    // league is still worked out, as 1 and 7.
    const sCase cases[] = {
        {4, 1, 3, 2, "Congratulations!\nYou go up to the " + name(5) + "!"},
        {4, 1, 8, 0, "You go down to the " + name(3) + "."},
        {1, 1, 10, -1, "You stay in the " + name(1) + " next season."},
        {0, 1, 2, -1, "Congratulations!\nYou go up to the " + name(1) + "!"},
        {8, 1, 9, -1, "You go down to the " + name(7) + "."},
    };
    auto& popup = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupNBLeagueResult>(eCtrl::PopupNBLeagueResult);
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.league << "/" << c.rank);
        CNimbraLeagueNewSeason season;
        season.Set(SeasonYear, 2026);
        season.Set(SeasonRound, 9);
        season.Set(SeasonLeagueID, c.league);
        season.Set(SeasonGroupID, c.group);
        season.Set(SeasonRank, c.rank);
        // Home opens it once the alarm has brought the record.
        auto* home = KZPPanelManager::inst().GetPanel<KZPPanelHome>(eKZPPanel::Home);
        // Goes through the link that Home uses, so the way from the record to the popup is tested
        // along with the popup.
        home->links.showLeagueResult(season);
        Frames(2);
        EXPECT_EQ(Text(popup.m_lblState), "Final rank " + std::to_string(c.rank));
        EXPECT_EQ(Text(popup.m_lblResult), c.result);
        // Without a reward both lines show "-", and the table is not touched: league 0 would
        // otherwise ask for row -1.
        if (c.tier < 0) {
            EXPECT_EQ(Text(popup.m_lblContent1), "-");
            EXPECT_EQ(Text(popup.m_lblContent2), "-");
        } else {
            // Leagues count from 1 and rows from 0, so league 4 is row 3.
            const sDataNimbraLeague& row = KZPDataManager::inst().m_listNimbraLeague[c.league - 1];
            EXPECT_EQ(Text(popup.m_lblContent1),
                      StripMarkup(KZPDataManager::GetItemString(row.szKeyReward1[c.tier])) + " x" +
                          row.szKeyReward1Count[c.tier]);
            // The second reward puts the count before the item, while the first puts it after the
            // name with an "x".
            EXPECT_EQ(Text(popup.m_lblContent2),
                      row.szKeyReward2Count[c.tier] + " " +
                          KZPDataManager::GetString("item", row.szKeyReward2[c.tier]));
        }
        if (c.league == 4 && c.rank == 3)
            MatchPicture(*this, "league-result", [&] {
                home->links.showLeagueResult(season);
                Frames(60);
            });
        // Closing by the button ends the case, so the next record opens the popup from a closed
        // state.
        Tap("PopupNBLeagueResult/btnOK");
        Frames(2);
        EXPECT_FALSE(popup.IsShown());
    }
}

} // namespace
} // namespace prxm2
