/*
 * Runs the friends screen and the club card against an in-process server. Friendships are written
 * into the server's friend table before the screen opens, and the tests then press buttons and
 * compare rows, toasts and the number of calls the server counted. Spoil delays or loses an
 * answer, which lets a test look at the screen while a request is still pending or leave it before
 * the answer comes. Some tests hand a list straight to OnReceiveFriendList, to put a chosen row on
 * screen without asking the server. The card tests set the opener's type before the request that
 * brings the card up.
 */
#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "growth/association/AssociationRules.h"
#include "growth/association/ClubCardOpener.h"
#include "lobby/friends/KZPCtrlItemFriend.h"
#include "lobby/friends/KZPCtrlPopupClubInfo.h"
#include "lobby/friends/KZPPanelFriend.h"
#include "net/KZPWebServer.h"
#include "standins/server/Database.h"
#include "tests/support/GameTest.h"
#include "tests/support/Targets.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using Slot = KZPCtrlItemFriend::eButton;

class Friends : public SignedInTest {
protected:
    static KZPPanelFriend& Screen() {
        return *KZPPanelManager::inst().GetPanel<KZPPanelFriend>(eKZPPanel::Friend);
    }
    static KZPCtrlPopupClubInfo& Card() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupClubInfo>(eCtrl::PupupClubInfo);
    }
    static int MyClub() { return KZPClubManager::inst().GetClubID(); }

    /// Makes the user friends with those computer clubs on the server; `given` have had today's present.
    void BeFriendsWith(std::initializer_list<int> clubs, std::initializer_list<int> given = {}) {
        // A friendship is two rows, one in each direction, both in state 10. Today's present is
        // marked only on the row from the user to the other club, so it says nothing about a
        // present coming back.
        server.Game().Edit([&](server::World& world) {
            for (const int other : clubs) {
                for (const auto& [from, to] : {std::pair{MyClub(), other}, std::pair{other, MyClub()}})
                    world.db.Run("INSERT INTO friend (club, other, State, requested_at) VALUES (?, ?, 10, 0)",
                                 {from, to});
            }
            for (const int other : given)
                world.db.Run("UPDATE friend SET presented_at = now() WHERE club = ? AND other = ?",
                             {MyClub(), other});
        });
    }

    // Starts from Home's menu, so a test that has left for another screen must return to Home
    // before calling this. Friendships have to be on the server by then.
    void Open() {
        TapWhenReady("btnMenu");
        TapWhenReady("btnFriend");
        UntilShown("Friend");
        UntilQuiet();
    }

    // Only for a club that is in the list, as the row is used without a check. Tests that expect a
    // row to be absent call Screen().Row and test its result.
    static KZPCtrlItemFriend& RowOf(int club) { return *Screen().Row(club); }
    // Shown and Usable differ for a button that is visible but disabled, as the present button is
    // once today's present has been given.
    static bool Shown(const Ref<Button>& button) { return button->GetObject().IsActive(); }
    static bool Usable(const Ref<Button>& button) { return Shown(button) && button->IsEnabled(); }
    static std::string Toast() { return VisibleText(RequireTarget("SystemMsg/lblMessage")); }
};

// The unit changes at 11 minutes, one hour and one day, and the value is rounded down: 660 seconds
// is 11 minutes, 3599 is 59, and one second short of three days is still 2 days. Below 660 seconds
// there is no number, and ten days gives a state of its own with the value held at 3.
TEST(FriendsLastConnection, CountsMinutesFromElevenAndDaysUpToThree) {
    struct Case {
        int seconds;
        int state;
        int value;
    };
    for (const Case& each :
         {Case{659, 0, 0}, Case{660, 1, 11}, Case{3599, 1, 59}, Case{3600, 2, 1}, Case{86'399, 2, 23},
          Case{86'400, 3, 1}, Case{3 * 86'400 - 1, 3, 2}, Case{10 * 86'400, 4, 3}}) {
        const auto [state, value] = AssociationRules::LastConnection(each.seconds);
        EXPECT_EQ(std::pair(state, value), std::pair(each.state, each.value)) << each.seconds;
    }
}

// Each state shows its own buttons: a candidate, a friend (present given today, match open), a request sent
// and one received. A friend's row also shows the results of their friendlies.
TEST_F(Friends, EachRowShowsTheButtonsOfItsState) {
    BeFriendsWith({1}, {1});
    // A request is also two rows: 20 on the side that sent it and 30 on the side that received it.
    // The user has therefore asked club 2 and been asked by club 3. Club 3's request is dated 0,
    // which its row later shows as 1970-01-01 00:00. ?1 is the user's club in each place, bound
    // once.
    server.Game().Edit([&](server::World& world) {
        world.db.Run(
            "INSERT INTO friend (club, other, State, requested_at) VALUES (?1, 2, 20, now()), (2, ?1, 30, now()),"
            " (3, ?1, 20, 0), (?1, 3, 30, 0)",
            {MyClub()});
    });
    Open();
    KZPCtrlItemFriend& mate = RowOf(1);
    EXPECT_EQ(mate.m_state, eKZPFriendState::Complete);
    EXPECT_TRUE(Shown(mate.m_btn[Slot::Details]));
    // The button stays visible but disabled, since today's present to club 1 was marked as given
    // when the friendship was made.
    EXPECT_TRUE(Shown(mate.m_btn[Slot::Present]) && !Usable(mate.m_btn[Slot::Present]));
    EXPECT_TRUE(Usable(mate.m_btn[Slot::Match]));
    EXPECT_FALSE(Shown(mate.m_btn[Slot::Add]));
    EXPECT_EQ(StripMarkup(mate.m_lblState->Text()), "W0 D0 L0");
    EXPECT_FALSE(Screen().m_btnSendAll->IsEnabled()) << "no present to send";
    EXPECT_EQ(Screen().m_lblCount->Text(), "Friends 1/30");

    TapWhenReady("btnTab2");
    UntilQuiet();
    KZPCtrlItemFriend& asking = RowOf(3);
    EXPECT_TRUE(Shown(asking.m_btn[Slot::Accept]) && Shown(asking.m_btn[Slot::Reject]));
    EXPECT_FALSE(Shown(asking.m_btn[Slot::Cancel]));
    EXPECT_EQ(asking.m_lblState->Text(), "1970-01-01 00:00");

    TapWhenReady("btnTab3");
    UntilQuiet();
    EXPECT_FALSE(Screen().Row(1)) << "a friend is no candidate";
    // The list is handed over directly, so the candidates' tab gets a row with a request already
    // sent, whatever the server would have offered there.
    Screen().OnReceiveFriendList([] {
        CFriendList list;
        auto& row = *list.rows.emplace_back(std::make_shared<CFriend>());
        row.Set(eKZPMSGFriend::ClubID, 2);
        row.Set(eKZPMSGFriend::ClubName, "Rival\nTwo");
        row.Set(eKZPMSGFriend::State, 20);
        return list;
    }());
    KZPCtrlItemFriend& sent = RowOf(2);
    // The line break in the middle of the name is dropped, not turned into a space.
    EXPECT_EQ(sent.GetItemName(), "RivalTwo");
    EXPECT_TRUE(Shown(sent.m_btn[Slot::Cancel]) && Shown(sent.m_btn[Slot::Details]));
    EXPECT_FALSE(Shown(sent.m_btn[Slot::Add]));
    EXPECT_EQ(StripMarkup(sent.m_lblState->Text()), "Awaiting reply");
}

// Send-all keeps one present in flight, passes over a friend already given one today, and updates the rows
// where they are.
TEST_F(Friends, SendAllGivesOnePresentAtATimeAndUpdatesTheRowsInPlace) {
    BeFriendsWith({1, 2, 3}, {2});
    Open();
    // Keeps the address of the row's object. Finding the same one after the run shows that the row
    // was updated and not replaced by a new one.
    const Object* firstRow = &RowOf(1).GetObject();
    ASSERT_TRUE(Screen().m_btnSendAll->IsEnabled());
    // The first answer is held back two seconds, so one second after the tap only the first
    // present can have gone out.
    server.Spoil(eKZPMessage::FriendPresent, InProcessServer::Fault::Slow(2));
    TapWhenReady("btnSendAll");
    RunFor(1);
    EXPECT_EQ(server.CountCalls(eKZPMessage::FriendPresent), 1) << "the second waits for the first answer";
    UntilQuiet();
    // Three friends but two calls, as club 2 already had today's present.
    EXPECT_EQ(server.CountCalls(eKZPMessage::FriendPresent), 2);
    for (const int club : {1, 2, 3})
        EXPECT_FALSE(Usable(RowOf(club).m_btn[Slot::Present])) << club;
    EXPECT_EQ(&RowOf(1).GetObject(), firstRow) << "the list is not rebuilt";
    EXPECT_FALSE(Screen().m_btnSendAll->IsEnabled()) << "nothing is left to give";
    EXPECT_EQ(Toast(), KZPDataManager::GetClientMessage("send"));
}

// A present whose answer never comes leaves send-all waiting only until the screen is shown again.
TEST_F(Friends, ALostPresentAnswerDoesNotStopTheNextSendAll) {
    BeFriendsWith({1, 2});
    Open();
    server.Spoil(eKZPMessage::FriendPresent, InProcessServer::Fault::Lost());
    TapWhenReady("btnSendAll");
    RunFor(1);
    // False means that an answer is still awaited. Showing the screen again must set it back to
    // true, or the second send-all would wait for an answer that never comes.
    EXPECT_FALSE(Screen().bPresentResult);
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
    UntilShown("Home");
    Open();
    EXPECT_TRUE(Screen().bPresentResult);
    TapWhenReady("btnSendAll");
    UntilQuiet();
    EXPECT_FALSE(Usable(RowOf(2).m_btn[Slot::Present]));
}

// The list that follows a present may come after the screen has gone; the next showing still builds its rows.
TEST_F(Friends, APresentsListThatComesLateDoesNotEmptyTheNextShowing) {
    BeFriendsWith({1, 2});
    Open();
    // The present itself is answered at once and only the list after it is slow. Half a second
    // after the tap that list is still on its way, so it arrives with Home on screen.
    server.Spoil(eKZPMessage::FriendList, InProcessServer::Fault::Slow(2));
    TapWhenReady("rows/1/btnPresent");
    RunFor(0.5);
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
    UntilShown("Home");
    // Lets the late list arrive while the friends screen is hidden. Opening sooner would miss the
    // case under test.
    UntilQuiet();
    Open();
    EXPECT_TRUE(Screen().Row(1) && Screen().Row(2));
}

// Send-all stops where a shorter list, of another tab, ends.
TEST_F(Friends, SendAllEndsWhereAShorterListEnds) {
    BeFriendsWith({1, 2, 3});
    Open();
    // The one-second delay leaves room to swap the list while the first present is pending. When
    // its answer comes, the run is past the end of the new one-row list and must stop without a
    // second call.
    server.Spoil(eKZPMessage::FriendPresent, InProcessServer::Fault::Slow(1));
    TapWhenReady("btnSendAll");
    RunFor(0.3);
    Screen().OnReceiveFriendList([] {
        CFriendList list;
        auto& row = *list.rows.emplace_back(std::make_shared<CFriend>());
        row.Set(eKZPMSGFriend::ClubID, 4);
        row.Set(eKZPMSGFriend::State, 30);
        return list;
    }());
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(eKZPMessage::FriendPresent), 1);
}

// A new language writes the rows and the count again.
TEST_F(Friends, ANewLanguageRewritesTheRows) {
    BeFriendsWith({1});
    Open();
    const int seconds = 977; // computer club 1's made-up last connection
    const std::string english = RowOf(1).m_lblConnect->Text();
    // Checks the made-up 977 seconds first. If the club's value were different, the test stops
    // here instead of blaming the change of language below.
    ASSERT_EQ(KZPCtrlItemFriend::LastConnection(seconds), english) << "the fixture's club";
    PressKey(Key::F4);
    UntilQuiet();
    // The first check shows that the text has changed, the second that it is the same 977 seconds
    // written in the new language.
    EXPECT_NE(RowOf(1).m_lblConnect->Text(), english);
    EXPECT_EQ(RowOf(1).m_lblConnect->Text(), KZPCtrlItemFriend::LastConnection(seconds));
    EXPECT_EQ(Screen().m_lblCount->Text(), Format(KZPDataManager::GetString("label", "friendCount"), 1, 30));
}

TEST_F(Friends, AFriendlyAsksForTheOpponentOnlyWithTenMatchPoints) {
    BeFriendsWith({1});
    Open();
    // CP is 0 in both rounds, so they differ only in MP: 9 is refused with a message, 10 goes
    // through.
    const auto setMP = [](int mp) { SetClubFields({{eKZPMSGClubInfo::MP, mp}, {eKZPMSGClubInfo::CP, 0}}); };
    setMP(9);
    TapWhenReady("rows/1/btnMatch");
    TapWhenReady("PopupGameStart/btnOK");
    UntilShown("PopupMsg");
    EXPECT_EQ(VisibleText(RequireTarget("PopupMsg/lblContent")),
              KZPDataManager::GetPopupMessage("notEnoughMP"));
    TapWhenReady("PopupMsg/btnCancel");
    UntilQuiet();
    // The refusal comes before anything is sent, so the server sees no request for the opponent's
    // team.
    EXPECT_EQ(server.CountCalls(eKZPMessage::FriendlyMatchTeamInfo), 0);

    setMP(10);
    // The call is counted even though its answer is lost, so the test can end at the request
    // without a match starting.
    server.Spoil(eKZPMessage::FriendlyMatchTeamInfo, InProcessServer::Fault::Lost());
    TapWhenReady("rows/1/btnMatch");
    TapWhenReady("PopupGameStart/btnOK");
    RunFor(1);
    EXPECT_EQ(server.CountCalls(eKZPMessage::FriendlyMatchTeamInfo), 1);
}

// The opener decides the buttons; the user's own card disables five of them for that opening only.
TEST_F(Friends, TheCardShowsTheButtonsOfItsOpenerAndDisablesOnlyForTheOwnClub) {
    KZPCtrlPopupClubInfo& card = Card();
    struct Case {
        int type;
        bool isFriend;
        bool invite, block, whisper, remove;
    };
    // The last four values are invite, block, whisper and remove. Type 1 offers remove only for a
    // friend, and neither invite nor block. Type 2 offers invite without block, and whisper is
    // there for each of them.
    for (const Case& each :
         {Case{0, false, true, true, true, false}, Case{1, true, false, false, true, true},
          Case{1, false, false, false, true, false}, Case{2, false, true, false, true, false}}) {
        // The friend flag is static and outlives the card, so each round sets it, along with the
        // type, before asking for the club.
        KZPCtrlPopupClubInfo::m_isFriend = each.isFriend;
        ClubCardOpener::SetType(each.type);
        KZPWebServer::inst().RequestShortClubInfo(1, "");
        UntilShown("PupupClubInfo");
        UntilQuiet();
        const auto shown = [](const Ref<Button>& button) { return button->GetObject().IsActive(); };
        EXPECT_EQ(shown(card.m_btnInvite), each.invite) << each.type;
        EXPECT_EQ(shown(card.m_btnCutout), each.block) << each.type;
        EXPECT_EQ(shown(card.m_btnWhisper), each.whisper) << each.type;
        EXPECT_EQ(shown(card.m_btnFriendDel), each.remove) << each.type << each.isFriend;
        EXPECT_FALSE(shown(card.m_btnViewSquad));
        EXPECT_TRUE(card.m_btnWhisper->IsEnabled());
        TapWhenReady("PupupClubInfo/btnClose");
    }

    ClubCardOpener::SetType(0);
    // The user's own club is asked for by name with id 0, while the other requests give an id and
    // an empty name.
    KZPWebServer::inst().RequestShortClubInfo(0, KZPClubManager::inst().GetClubSTR(eKZPMSGClubInfo::Name));
    UntilShown("PupupClubInfo");
    UntilQuiet();
    EXPECT_TRUE(card.m_isMine);
    // On the user's own card these five are disabled, not hidden. The card object is reused, so
    // the next club's card has to enable them again.
    for (const Ref<Button>& button :
         {card.m_btnInvite, card.m_btnCutout, card.m_btnWhisper, card.m_btnFriendDel, card.m_btnSendMail})
        EXPECT_FALSE(button->IsEnabled());
    TapWhenReady("PupupClubInfo/btnClose");
    KZPWebServer::inst().RequestShortClubInfo(1, "");
    UntilShown("PupupClubInfo");
    UntilQuiet();
    EXPECT_TRUE(card.m_btnInvite->IsEnabled()) << "another club's card after the user's own";

    // A request from the card, away from the friends screen, is confirmed by a toast.
    TapWhenReady("PupupClubInfo/btnInvite");
    UntilQuiet();
    EXPECT_EQ(Toast(), KZPDataManager::GetClientMessage("23"));
    EXPECT_TRUE(IsTappable("PupupClubInfo/btnInvite")) << "the card stays open";
}

// A request from a chat line's card while the friends screen is shown leaves the screen's rows alone.
TEST_F(Friends, ARequestFromAChatLinesCardLeavesTheRowsAlone) {
    BeFriendsWith({1});
    Open();
    // Opening and closing the details makes club 1 the row last pressed. The invitation that
    // follows is for club 2, from a card opened elsewhere, and must not act on that remembered
    // row.
    TapWhenReady("rows/1/btnDetails");
    UntilShown("PupupClubInfo");
    TapWhenReady("PupupClubInfo/btnClose");
    UntilQuiet();
    ClubCardOpener::SetType(0);
    KZPWebServer::inst().RequestShortClubInfo(2, "");
    UntilShown("PupupClubInfo");
    TapWhenReady("PupupClubInfo/btnInvite");
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(eKZPMessage::FriendAdd), 1);
    EXPECT_EQ(Toast(), KZPDataManager::GetClientMessage("23"));
    EXPECT_TRUE(Screen().Row(1)) << "the row last pressed stays";
    EXPECT_EQ(server.CountCalls(eKZPMessage::MissionTutorialClear), 0);
}

TEST_F(Friends, TheCardsBadgesListEachEarnedOneInOrder) {
    KZPCtrlPopupClubInfo& card = Card();
    KZPWebServer::inst().RequestShortClubInfo(1, "");
    UntilShown("PupupClubInfo");
    UntilQuiet();
    CLastSeasonRankInfo badges;
    using enum eKZPMSGLastSeasonRankInfo;
    // Three fields are set but only two lines are expected below, so a field that is set does not
    // by itself earn a line.
    badges.Set(ATeamRank, 3);
    badges.Set(LeagueRank, 6);
    badges.Set(Tournament512Rank, 1);
    card.SetBadgeInfo(badges);
    EXPECT_EQ(card.m_sprBadge->GetSprite(), "Icon_Badge2");
    card.OnClickBadgeInfo();
    // Each line ends in a line break, the last one included.
    EXPECT_EQ(card.m_lblBadgeInfo->Text(), Format("{0}\n{1}\n", KZPDataManager::GetString("label", "badge1"),
                                                  KZPDataManager::GetString("label", "badge6")));
}

} // namespace
} // namespace prxm2
