/*
 * Drives the tournament screen from Home's tile to a sent entry, with server replies scripted by
 * the test. Info builds the reply for six tournaments, Open and Refresh bring it in through the
 * buttons a player would tap, and the tests then read the rows and buttons of the live panel. Club
 * funds and tickets are written straight into the client's club data, so the entry checks can be
 * met one at a time. Rows count from 0 while the type sent to the server counts from 1, so row 4
 * is type 5.
 */
#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "match/start/KZPCtrlPopupGameStart.h"
#include "match/tournament/KZPCtrlItemTournament.h"
#include "match/tournament/KZPPanelMatchTournament.h"
#include "net/KZPWebServer.h"
#include "standins/server/Answer.h"
#include "tests/match/MatchPictures.h"
#include "tests/support/GameTest.h"
#include "tests/support/Records.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPCtrlPopupMsg.h"

namespace prxm2 {
namespace {

using Fault = InProcessServer::Fault;
using enum eKZPMessage;

// One tournament's part of the info reply; the defaults mean open for entries and not entered.
struct TourState {
    // 0 is no game, 1 open for entries, 2 being played and 3 finished, as the row cases below
    // expect.
    int open = 1;
    int join = 0;
    // The size of the round being played, such as 32 or 16; 2 is the final, which has a text of
    // its own without a number.
    int round = 0;
    int rank = 0;
    std::string opponent;
};

/// Six tournaments, all open for entries, but for those given.
CTournamentInfoList Info(const std::map<int, TourState>& states = {}) {
    using enum eKZPMSGTournamentInfo;
    CTournamentInfoList list;
    // The map is keyed by row, so an index left out gets a default TourState, and the reply holds
    // six rows whatever the map names.
    for (int index = 0; index < 6; ++index) {
        const TourState state = states.contains(index) ? states.at(index) : TourState{};
        // The winner's emblem is short: the frame alone, without its colours and text.
        AddRow(list, {{Type, index + 1},
                      {Open, state.open},
                      {Join, state.join},
                      {Round, state.round},
                      {Rank, state.rank},
                      {MatchClubName, state.opponent},
                      {MatchClubEmblem, "3"},
                      {WinnerClubName, "Port Alder"},
                      {WinnerClubNation, "KR"},
                      {WinnerClubEmblem, "1"}});
    }
    return list;
}

std::string Text(const Ref<Label>& label) {
    return StripMarkup(label->Text());
}

std::string Tour(std::string_view key) {
    return KZPDataManager::GetString("tour", key);
}

class Tournament : public SignedInTest {
protected:
    static KZPPanelMatchTournament& Screen() {
        return *KZPPanelManager::inst().GetPanel<KZPPanelMatchTournament>(eKZPPanel::MatchTournament);
    }

    static KZPCtrlItemTournament& Row(int index) {
        return Screen().m_ctrlView->GetListItem(index)->Require<KZPCtrlItemTournament>();
    }

    template <typename Record>
    void Answer(eKZPMessage message, const Record& record) {
        // Before the dot, server is the fixture's member, while before :: it can only name the
        // namespace, so the two don't clash. The qualifier is also needed because plain Answer
        // would find this method.
        server.Spoil(message, Fault::Reply(server::Answer().With(record).ToJson(message)));
    }

    /// Opens the screen from Home's tile, with those tournaments.
    void Open(const CTournamentInfoList& list = Info()) {
        // The reply goes in before the tap, because the tile sends the request before the screen
        // has switched.
        Answer(TournamentInfo, list);
        TapWhenReady("btnTournament");
        UntilShown("MatchTournament");
        UntilQuiet();
    }

    void Refresh(const CTournamentInfoList& list) {
        Answer(TournamentInfo, list);
        Tap("btnRefresh");
        UntilQuiet();
    }

    static void SetClub(int sp, int mp) {
        KZPClubManager& club = KZPClubManager::inst();
        club.m_cMyClubInfo->Set(eKZPMSGClubInfo::SP, sp);
        club.m_cMyClubInfo->Set(eKZPMSGClubInfo::MP, mp);
    }

    static void SetTickets(int count) {
        using enum eKZPMSGInventory;
        CInventoryList list;
        // 203 is the ticket that the cup in row 4 asks for; 202 is listed with none held, so it
        // can't be what lets an entry through.
        for (const auto& [item, held] : {std::pair{203, count}, std::pair{202, 0}}) {
            auto& row = *list.rows.emplace_back(std::make_shared<CInventory>());
            row.Set(InventoryItemID, item);
            row.Set(InventoryItemCount, held);
            row.Set(InventoryItemCountLimit, 0);
        }
        KZPClubManager::inst().SetInvenInfo(list);
    }

    static std::string Toast() { return VisibleText(RequireTarget("SystemMsg/lblMessage")); }

    static const KZPCtrlPopupMsg& MessageBox() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupMsg>(eCtrl::PopupMsg);
    }
};

/// Each state once: the tournaments as a season of them looks.
CTournamentInfoList ASeason() {
    return Info({{0, {.open = 3, .join = 1, .rank = 2}},
                 {1, {.open = 2, .join = 1, .round = 16, .opponent = "Riverside Athletic"}},
                 {3, {.open = 1, .join = 1}},
                 {4, {.open = 0}},
                 {5, {.open = 2, .round = 64}}});
}

TEST_F(Tournament, TheTileOpensTheSixTournamentsWithTheFirstChosen) {
    Open(ASeason());
    EXPECT_EQ(Screen().m_ctrlView->GetVisibleChildCount(), 6);
    EXPECT_EQ(Screen().m_iSelected, 0);
    EXPECT_EQ(server.CountCalls(TournamentInfo), 1) << "the screen asks for nothing by itself";
    // Row 4 is entered with one ticket and not with SP, hence the need of 1 and the other icon.
    const KZPCtrlItemTournament& ticketCup = Row(4);
    EXPECT_EQ(Text(ticketCup.m_lblTitle), KZPDataManager::GetString("tourName", 4));
    EXPECT_EQ(Text(ticketCup.m_lblNeedSP), "1");
    EXPECT_EQ(ticketCup.m_sprNeedItem->GetSprite(), "icon_item_tourCoin");
    EXPECT_EQ(Text(Row(1).m_lblNeedSP), "20,000");
    EXPECT_EQ(Row(1).m_sprNeedItem->GetSprite(), "icon_item_SP");
    EXPECT_EQ(Text(Row(1).m_lblNeedMP), "50");

    KZPDataManager::SetCurrentLang(eDataString::KOR);
    EXPECT_EQ(Text(ticketCup.m_lblTitle), KZPDataManager::GetString("tourName", 4))
        << "the rows follow the language";
    // English has to be back before the picture is compared, as the language is set on the data
    // manager and not on this screen.
    KZPDataManager::SetCurrentLang(eDataString::ENG);

    Tap("tournaments/3");
    EXPECT_EQ(Screen().m_iSelected, 3);
    MatchPicture(*this, "tournaments", [this] {
        PressKey(Key::Escape);
        Open(ASeason());
    });
}

// Home asks before it switches, and the switch is made in the next frame: a reply in between still arrives.
TEST_F(Tournament, AnInfoReplyBeforeTheSwitchWaitsForTheScreen) {
    const auto reply =
        Reply::Parse(server::Answer().With(Info({{2, {.open = 2, .round = 64}}})).ToJson(TournamentInfo));
    // The switch is only asked for here; Dispatch runs before the next frame, while Home is still
    // the current panel.
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::MatchTournament);
    KZPWebServer::inst().m_replies.Dispatch(*reply);
    UntilShown("MatchTournament");
    ASSERT_NE(Screen().m_ctrlView->GetListItem(2), nullptr);
    EXPECT_EQ(Text(Row(2).m_lblState[0]), Format(Tour("round0"), 64));

    // On any other screen it is dropped, and nothing of it is shown when the tournaments are next opened.
    PressKey(Key::Escape);
    UntilShown("Home");
    KZPWebServer::inst().m_replies.Dispatch(
        *Reply::Parse(server::Answer().With(Info({{2, {.open = 3}}})).ToJson(TournamentInfo)));
    // The panel keeps its rows while Home is shown, so they can still be read: 2 from the first
    // reply, not the 3 just dropped.
    EXPECT_EQ(Row(2).open, 2);
    Open();
    // Open answers with the defaults, so 1 shows that the new reply replaced the kept 2 and that
    // the dropped 3 did not come back.
    EXPECT_EQ(Row(2).open, 1);
}

/// A text of the table, formatted with `arg` when it has one; nothing without a key.
struct Shown {
    const char* key = nullptr;
    // 0 stands for no argument, so a text can't be formatted with the number 0.
    int arg = 0;

    std::string Resolve() const {
        if (!key)
            return "";
        // {"round0", 32} gives the round0 text with 32 put in, while {"finish"} gives its text as
        // it is.
        const std::string text = Tour(key);
        return arg ? Format(text, arg) : text;
    }
};

struct RowCase {
    const char* name;
    TourState state;
    Shown shownState;
    Shown awayInfo;
    bool joinEnabled;
    bool bracketEnabled;
};

class TournamentRow : public Tournament, public testing::WithParamInterface<RowCase> {};

TEST_P(TournamentRow, ShowsTheStateAndAllowsWhatItAllows) {
    const RowCase& expected = GetParam();
    // Row 0 is the one chosen when the screen opens, so the two buttons checked below speak for
    // this state without a tap.
    Open(Info({{0, expected.state}}));
    const KZPCtrlItemTournament& row = Row(0);
    const std::string state = expected.state.open == 0 ? KZPDataManager::GetString("tourState", "noneGame")
                                                       : expected.shownState.Resolve();
    EXPECT_EQ(Text(row.m_lblState[0]), state);
    EXPECT_EQ(Text(row.m_lblState[1]), state);
    EXPECT_EQ(Text(row.m_lblAwayInfo), expected.awayInfo.Resolve());
    EXPECT_EQ(Text(row.m_lblAwayName), expected.state.opponent.empty()
                                           ? ""
                                           : "(" + Tour("opponent") + ": " + expected.state.opponent + ")");
    EXPECT_EQ(Screen().m_btnApplication->IsEnabled(), expected.joinEnabled);
    EXPECT_EQ(Screen().m_btnViewVS16->IsEnabled(), expected.bracketEnabled);
    using ePart = KZPCtrlItemTournament::ePart;
    EXPECT_EQ(row.m_trmRoot[Index(ePart::Joined)]->IsActive(), expected.state.join == 1);
    EXPECT_EQ(row.m_trmRoot[Index(ePart::NotJoined)]->IsActive(), expected.state.join == 0);
    EXPECT_EQ(row.m_trmRoot[Index(ePart::Finished)]->IsActive(), expected.state.open == 3);
    if (expected.state.open == 3) {
        EXPECT_EQ(Text(row.m_lblWinnerName), "Port Alder");
    }
}

// The cases sit on both sides of the limits: the bracket can be viewed from the last 16 on and
// after the finish, but not at 32 and not during entries; joining needs open 1 and no entry yet.
INSTANTIATE_TEST_SUITE_P(
    States, TournamentRow,
    testing::Values(
        RowCase{"None", {.open = 0}, {}, {}, false, false},
        RowCase{"Open", {.open = 1}, {"register0"}, {}, true, false},
        RowCase{"Entered", {.open = 1, .join = 1}, {"register0"}, {"joined"}, false, false},
        RowCase{
            "Final", {.open = 2, .join = 1, .round = 2, .opponent = "Kelso"}, {"round1"}, {}, false, true},
        RowCase{"Last32", {.open = 2, .round = 32}, {"round0", 32}, {}, false, false},
        RowCase{"Last16", {.open = 2, .round = 16}, {"round0", 16}, {}, false, true},
        RowCase{"Out",
                {.open = 2, .join = 1, .round = 8, .rank = 16},
                {"round0", 8},
                {"eliminatedrank", 16},
                false,
                true},
        RowCase{"Finished", {.open = 3, .join = 1, .rank = 2}, {"finish"}, {"finishrank", 2}, false, true}),
    [](const testing::TestParamInfo<RowCase>& test) { return std::string(test.param.name); });

// The join button follows each reply for the tournament chosen, not only the first.
TEST_F(Tournament, TheJoinButtonIsReadAgainOnEveryReply) {
    Open();
    Tap("tournaments/2");
    EXPECT_TRUE(Screen().m_btnApplication->IsEnabled());
    Refresh(Info({{2, {.open = 1, .join = 1}}}));
    EXPECT_EQ(Screen().m_iSelected, 2) << "a later reply keeps the choice";
    EXPECT_FALSE(Screen().m_btnApplication->IsEnabled());
    EXPECT_EQ(Text(Row(2).m_lblAwayInfo), Tour("joined"));
    Refresh(Info({{2, {.open = 2, .join = 1, .round = 16}}}));
    EXPECT_FALSE(Screen().m_btnApplication->IsEnabled());
    EXPECT_TRUE(Screen().m_btnViewVS16->IsEnabled());
}

struct BandCase {
    int tournament;
    int ability;
    std::string_view refusal;
};

// The limits are inclusive: tournament 1 takes 7,000 and refuses 7,001, tournament 3 refuses 6,999
// and takes 7,000, and tournament 5 still takes 99,999,999. Tournaments are counted from 0 here,
// as the rows are. The check needs no running game, so this is a plain TEST without the fixture.
TEST(TournamentBand, TheSquadMustFitTheBand) {
    for (const BandCase& expected :
         {BandCase{1, 7000, ""}, BandCase{1, 7001, "tooMuchAbiliy"}, BandCase{3, 6999, "tooLowAbiliy"},
          BandCase{3, 7000, ""}, BandCase{5, 99999999, ""}, BandCase{0, 5000, ""},
          BandCase{0, 5001, "tooMuchAbiliy"}}) {
        EXPECT_EQ(AbilityRefusal(expected.tournament, expected.ability), expected.refusal)
            << expected.tournament << " at " << expected.ability;
    }
}

TEST_F(Tournament, TheEntryIsCheckedBeforeTheConfirm) {
    Open();
    auto& confirm = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupGameStart>(eCtrl::PopupGameStart);

    // 9,999 SP for a cup of 10,000: the question about SP, which the control manager answers.
    SetClub(9999, 200);
    Tap("tournaments/0");
    // The 200 MP just set are enough, so SP alone stops this entry, 1 short of the need.
    Tap("btnApplication");
    RunFor(0.5);
    EXPECT_TRUE(KZPCtrlManager::inst().IsActive(eCtrl::PopupMsg));
    // The handle tells which question the shared message box holds: 104 for SP here, 105 for MP
    // further down.
    EXPECT_EQ(MessageBox().m_handle, 104);
    EXPECT_FALSE(confirm.IsShown());
    Tap("PopupMsg/btnCancel");
    RunFor(0.5);

    // No ticket for a ticket cup: a toast naming it, and no check of MP.
    SetClub(0, 0);
    // MP are 0 as well, so a toast with no message box proves that the ticket is checked first.
    SetTickets(0);
    Tap("tournaments/4");
    Tap("btnApplication");
    RunFor(0.3);
    EXPECT_EQ(Toast(), StripMarkup(Format(KZPDataManager::GetClientMessage("notEnoughItem"),
                                          KZPDataManager::GetString("item", 203))));
    EXPECT_FALSE(KZPCtrlManager::inst().IsActive(eCtrl::PopupMsg));

    // A ticket, but too few MP.
    SetTickets(1);
    Tap("btnApplication");
    RunFor(0.5);
    EXPECT_EQ(MessageBox().m_handle, 105);
    Tap("PopupMsg/btnCancel");
    RunFor(0.5);

    // Enough of both: the confirm, whose OK sends the squad's strength for the cup chosen.
    SetClub(0, 50);
    Tap("btnApplication");
    UntilShown("PopupGameStart");
    EXPECT_THAT(StripMarkup(Text(confirm.m_lblDesc)),
                testing::HasSubstr(KZPDataManager::GetString("tourName", 4)));
    // Both replies are set before OK is tapped, because a successful entry is followed by a new
    // info request, whose answer then marks row 4 as entered.
    server.Spoil(TournamentJoin, Fault::Reply(server::Answer().ToJson(TournamentJoin)));
    Answer(TournamentInfo, Info({{4, {.open = 1, .join = 1}}}));
    Tap("PopupGameStart/btnOK");
    UntilQuiet();
    const HttpRequest* join = nullptr;
    for (const HttpRequest& request : server.Requests()) {
        if (request.form->Find("Message") == std::to_string(static_cast<int>(TournamentJoin)))
            join = &request;
    }
    ASSERT_NE(join, nullptr);
    // Type 5 is row 4 counted from 1. The Data field travels enciphered, so it is decrypted before
    // it is compared; the doubled braces are how Format writes a literal one.
    EXPECT_EQ(KZPGlobal::Decrypt(join->form->Find("Data").value_or("")),
              Format(R"({{"TournamentType":5,"TotalStatsSum":{0}}})", KZPGlobal::GetSqaudAbility()));
    EXPECT_EQ(Text(Row(4).m_lblAwayInfo), Tour("joined"));
    EXPECT_FALSE(Screen().m_btnApplication->IsEnabled());
}

} // namespace
} // namespace prxm2
