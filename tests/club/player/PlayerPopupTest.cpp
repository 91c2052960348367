// The player popup on the Player screen and over others, against the local server.

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/cards/KZPCtrlPopupPlayerList.h"
#include "club/player/KZPCtrlPlayerDetail.h"
#include "club/player/KZPCtrlPlayerInfo.h"
#include "club/player/KZPCtrlPopupPlayer.h"
#include "club/player/PlayerPages.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {

/// Stands in for the personal tactics editor, and remembers whom it was shown.
struct TacticsStandIn : KZPCtrl {
    // Stays 0 until the popup hands over a player, so a test can tell that the call was made at
    // all.
    int shown = 0;
    void SetTacticsTarget(int playerID) { shown = playerID; }
};

// SetTacticsTarget overrides nothing in the struct, so it is listed as a handler to be reachable
// by its name.
ENGINE_COMPONENT(TacticsStandIn, KZPCtrl) {
    ENGINE_HANDLERS(SetTacticsTarget);
}

/// Stands in for the detail page's training and engrave slots.
struct GrowthSlotsStandIn : Component, TrainingSlots, EngraveSlots {
    // Each call overwrites the last, so these fields tell about the latest player only and are
    // read straight after a choice.
    int trained = 0;
    bool isLineup = false;
    int engraved = 0;
    void SetPlayerTraining(const CPlayer& player, bool lineup) override {
        trained = player.Int(eKZPMSGPlayer::ID);
        isLineup = lineup;
    }
    void SetPlayerEngrave(const CPlayer& player) override { engraved = player.Int(eKZPMSGPlayer::ID); }
};

// No handlers are needed, since both calls arrive through the virtual methods of the two
// interfaces.
ENGINE_COMPONENT(GrowthSlotsStandIn, Component) {}

namespace {

using Field = eKZPMSGPlayer;
using Tab = KZPCtrlPopupPlayer::eTab;

// Every test here starts signed in, on the Player screen, with the popup open and the client at
// rest. The helpers act through taps where a user would, and read the client's own lists and
// records for the expected values.
class PlayerPopup : public SignedInTest {
protected:
    // The sign-in has to come first, because the button exists only afterwards. Waiting for the
    // frame alone is not enough: the tests read the chosen card at once, so the requests behind it
    // must have settled too.
    void SetUp() override {
        SignedInTest::SetUp();
        TapWhenReady("btnPlayers");
        UntilShown("PopupPlayer/frame");
        UntilQuiet();
    }

    static KZPCtrlPopupPlayer& Popup() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupPlayer>(eCtrl::PopupPlayer);
    }
    static KZPCtrlPopupPlayerList& List() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupPlayerList>(eCtrl::PopupPlayerList);
    }
    // A target is a name, a path such as PopupPlayer/head, or a visible text in quotes. No match
    // counts as hidden.
    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }
    static int Shown() { return KZPCtrlPopupPlayer::GetTargetID(); }

    /// The ids of the list's cards, in their order.
    static std::vector<int> Listed() {
        // The sorted list holds indexes into the club's player list, not ids, so each one is
        // looked up in the club first.
        std::vector<int> ids;
        for (const int index : KZPCardManager::inst().m_listSorted)
            ids.push_back(KZPClubManager::inst().GetPlayerbyIndex(index)->Int(Field::ID));
        return ids;
    }

    // There is no check for an unknown id, so the player must be in the club. The tests look the
    // record up again after a server change instead of keeping the reference.
    static CPlayer& Record(int playerID) { return *KZPClubManager::inst().GetPlayerbyPlayerID(playerID); }

    // A card's target is named after its player's id. It is revealed first, as a card scrolled out
    // of view could not be tapped, and the frames let the popup follow the choice.
    void Choose(int playerID) {
        Reveal(std::to_string(playerID));
        Tap(std::to_string(playerID));
        Frames(2);
    }

    // The first wait lets the menu open before its entry is tapped, and the later ones let the new
    // list settle. The entry is a quoted text, as in "Reserve".
    void Filter(std::string_view entry) {
        Tap("filter");
        RunFor(0.3);
        Tap(entry);
        RunFor(0.3);
        UntilQuiet();
    }

    // The script changes the server's database only. The client keeps its old records until it has
    // asked for the club's data again and the answer is in.
    void Sql(const std::string& script) {
        server.Game().Edit([&](server::World& world) { world.db.RunScript(script); });
        KZPWebServer::inst().RequestMyClubData();
        RunFor(0.5);
        UntilQuiet();
    }

    // The page is loaded hidden, so that it can only become visible when the popup itself turns to
    // the tab.
    TacticsStandIn& AddTacticsPage() {
        auto& page = Load(R"(<Panel hidden="true" component="TacticsStandIn"/>)").Require<TacticsStandIn>();
        Popup().m_ctrlContents[Index(Tab::Tactics)] = page;
        return page;
    }

    /// Which of the popup's buttons show: 1 for each that does.
    static std::string Buttons() {
        // The digits follow the order of the names below. So "110110000" means that lock, btnSell,
        // btnPoten and btnCombine show and the other five do not.
        std::string shown;
        for (const char* button : {"lock", "btnSell", "btnTactics", "btnPoten", "btnCombine", "btnReturn",
                                   "btnInit", "btnSave", "btnExit"})
            shown += IsShown(Format("PopupPlayer/{0}", button)) ? '1' : '0';
        return shown;
    }

    // Only listed cards are searched, so the filter in force decides who can be found. Throwing
    // ends the test at once, where a returned 0 would fail later and less clearly.
    int FirstOf(eKZPPosition position, bool isSquad) {
        for (const int id : Listed()) {
            const CPlayer& player = Record(id);
            if (PositionOf(player) == position && IsSquadSlot(player.Int(Field::Formation)) == isSquad)
                return id;
        }
        throw DataError("the club has no such player");
    }
};

// No card is tapped before the first checks: the screen has to choose one by itself. The rest
// follows the buttons through a keeper, a forward, the tactics tab and a lock.
TEST_F(PlayerPopup, TheScreenShowsTheFirstCardAndTheButtonsFollowTheTab) {
    EXPECT_EQ(Shown(), Listed().front());
    EXPECT_EQ(Popup().m_ctrlCardDetail->GetID(), Shown());
    EXPECT_FALSE(IsShown("PopupPlayer/head")) << "the screen has its own title";
    EXPECT_TRUE(Popup().m_btnPoten->IsEnabled()) << "player growth brings the pages";
    EXPECT_TRUE(Popup().m_btnCombine->IsEnabled());

    // The page has to be in its place before btnTactics is tapped, or there would be nothing to
    // show the forward on.
    TacticsStandIn& tactics = AddTacticsPage();
    const int keeper = FirstOf(eKZPPosition::GK, true);
    const int forward = FirstOf(eKZPPosition::FW, false);
    Choose(keeper);
    //                  lock sell tactics poten combine return init save exit
    EXPECT_EQ(Buttons(), "110110000") << "a keeper has no personal tactics";
    Choose(forward);
    // The one digit that differs from the keeper's is the third, btnTactics.
    EXPECT_EQ(Buttons(), "111110000");
    Tap("btnTactics");
    Frames(2);
    // The tactics tab swaps the whole set for btnReturn, btnInit and btnSave. btnExit stays
    // hidden, as the popup is part of the screen here.
    EXPECT_EQ(Buttons(), "000001110");
    EXPECT_EQ(tactics.shown, forward);
    EXPECT_TRUE(tactics.IsShown() && !IsShown("PopupPlayer/detail"));

    // The tactics tab is still open at this point, and a keeper cannot use it, so the choice must
    // also change the tab.
    Choose(keeper);
    EXPECT_EQ(Popup().m_eCurrent, Tab::Base) << "back to the details for a keeper";
    EXPECT_EQ(Shown(), keeper);

    // The button is named after the present state, so btnUnlocked locks the player and btnLocked
    // takes its place. The tap goes to the server, hence the wait before the record is read.
    Tap("btnUnlocked");
    UntilQuiet();
    EXPECT_EQ(Record(keeper).Int(Field::Locking), 1);
    EXPECT_EQ(Buttons(), "100100000") << "a locked player is neither sold nor combined";
    EXPECT_TRUE(IsShown("btnLocked"));
    EXPECT_EQ(Shown(), keeper) << "a lock keeps the player shown";
}

TEST_F(PlayerPopup, OverAnotherScreenItHasItsExitAndDuringAMatchOnlyTactics) {
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
    RunFor(0.5);
    EXPECT_FALSE(IsShown("PopupPlayer")) << "it closes with its screen";
    EXPECT_FALSE(IsShown("PopupPlayerList"));

    // The popup and the list are opened by separate calls; neither brings the other.
    Popup().SetPopupPlayer(false);
    List().SetPopupPlayerList(0);
    Frames(2);
    EXPECT_TRUE(IsShown("PopupPlayer/head"));
    // The last of the nine digits is btnExit.
    EXPECT_EQ(Buttons().back(), '1');
    Tap("PopupPlayer/btnExit");
    Frames();
    EXPECT_FALSE(IsShown("PopupPlayer"));

    // Only the popup was closed, so the list is still there to choose a forward from.
    TacticsStandIn& tactics = AddTacticsPage();
    const int forward = FirstOf(eKZPPosition::FW, true);
    Choose(forward);
    // The match's screen comes in a later step, so only its name is set, for as long as the popup opens.
    KZPPanelManager::inst().m_eCurPanel = eKZPPanel::Live;
    Popup().SetPopupPlayer(false);
    // The popup takes its match state when it opens and keeps it: the buttons below are checked
    // after the name is back at Home, and still follow the rules of a match.
    KZPPanelManager::inst().m_eCurPanel = eKZPPanel::Home;
    EXPECT_EQ(Popup().m_eCurrent, Tab::Tactics);
    EXPECT_EQ(tactics.shown, forward);
    EXPECT_EQ(Buttons(), "000001111");
    Popup().OnClickTab(Index(Tab::Base));
    EXPECT_EQ(Buttons(), "101000001") << "nothing to sell or grow during a match";
}

// Three sales are tried: one from the middle of the list, one of its first card, and one that is
// refused because the player is in a line-up.
TEST_F(PlayerPopup, ASaleAsksFirstAndThenShowsTheCardBeforeOrTheNewFirst) {
    Filter(R"("Reserve")");
    std::vector<int> reserve = Listed();
    // Five are needed because the card at index 4 is sold and the one at index 3 has to take its
    // place.
    ASSERT_GE(reserve.size(), 5u);

    // A player of 30 or more in his main group is warned about.
    const auto question = [&](int id, int wanted) {
        // All bonuses go to 0 first, which leaves the footballer's bare ability. The missing
        // points then go into three groups alike, whichever is his main one: from a bare 20 to a
        // wanted 29, each gets 9. Only the client's record changes, and it must change before the
        // tap that makes the question.
        CPlayer& player = Record(id);
        for (const Field field : {Field::BaseAttack, Field::BaseDefense, Field::BaseTechnique,
                                  Field::BasePhysical, Field::Attack, Field::Defense, Field::Technique})
            player.Set(field, 0);
        const int bare = KZPGlobal::GetPlayerBaseMainAbility(player);
        for (const Field field : {Field::BaseAttack, Field::BaseDefense, Field::BaseTechnique})
            player.Set(field, wanted - bare);
        EXPECT_EQ(KZPGlobal::GetPlayerBaseMainAbility(player), wanted);
        Tap("btnSell");
        RunFor(0.3);
        return VisibleText(RequireTarget("PopupMsg/lblContent"));
    };
    Choose(reserve[4]);
    // 29 and 30 lie on either side of the limit, so the pair of questions pins it down exactly.
    EXPECT_EQ(question(reserve[4], 29), "Release this player? You receive:\n- 1,000 SP");
    // Cancelling leaves the player in the club, so the same card can be asked about again.
    Tap("btnCancel");
    RunFor(0.3);
    EXPECT_EQ(question(reserve[4], 30),
              "He is one of your stronger players. Release this player? You receive:\n- 1,000 SP");

    // Read before the sale, so that the gain can be compared with the 1,000 SP that the question
    // promised.
    const int sp = KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::SP);
    Tap("btnOK");
    UntilQuiet();
    EXPECT_EQ(KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::SP), sp + 1000);
    EXPECT_FALSE(IsShown(std::to_string(reserve[4])));
    EXPECT_EQ(Shown(), reserve[3]);
    EXPECT_EQ(Popup().m_ctrlCardDetail->GetID(), reserve[3]);

    // The first card has none before it, so the new first one is shown. That is the former second,
    // as the others keep their order.
    Choose(reserve[0]);
    Tap("btnSell");
    RunFor(0.3);
    Tap("btnOK");
    UntilQuiet();
    EXPECT_EQ(Shown(), Listed().front());
    EXPECT_EQ(Listed().front(), reserve[1]);

    // The reserve filter lists nobody from a squad, so FirstOf would throw without this change.
    Filter(R"("All")");
    Choose(FirstOf(eKZPPosition::FW, true));
    Tap("btnSell");
    RunFor(0.3);
    // The refusal comes in place of the question, so no box with a price may open.
    EXPECT_TRUE(IsShown(R"("This player is in a line-up.")"));
    EXPECT_FALSE(IsShown("PopupMsg/lblContent"));
}

TEST_F(PlayerPopup, RenamesAndNumbersKeepToTheirRulesAndKeepThePlayerShown) {
    const int id = FirstOf(eKZPPosition::MF, true);
    Choose(id);
    // Taken before any edit, so that the later comparisons show whether a refresh has moved a
    // card.
    const std::vector<int> order = Listed();
    const std::string displayName =
        KZPDataManager::inst().GetPlayerName(Record(id).Int(Field::License), eNameType::display);
    // The client refuses the brackets itself: the field goes back to the former name and the
    // server is never called.
    Type("inpName", "Captain [Tag]");
    PressKey(Key::Enter);
    RunFor(0.5);
    EXPECT_EQ(VisibleText(RequireTarget("inpName")), displayName);
    EXPECT_EQ(server.CountCalls(eKZPMessage::ChangePlayerName), 0);

    Type("inpName", "Zé Roberto");
    PressKey(Key::Enter);
    UntilQuiet();
    EXPECT_EQ(Record(id).Text(Field::Name), "Zé Roberto");
    EXPECT_EQ(Shown(), id);
    EXPECT_EQ(Listed(), order) << "refreshed in place, not sorted again";
    EXPECT_EQ(VisibleText(RequireTarget(std::to_string(id) + "/lblName")), "Zé Roberto");

    RunFor(4); // for the toast of the rename to go
    const int former = Record(id).Int(Field::No);
    struct Case {
        const char* typed;
        int kept;
        bool warned;
    };
    // 0 and 31 lie just outside the range and are warned about, while an empty field goes back
    // silently. The valid 30 comes last, because it replaces the number that the other cases
    // expect to find kept.
    for (const auto& [typed, kept, warned] : {Case{"0", former, true}, Case{"31", former, true},
                                              Case{"", former, false}, Case{"30", 30, false}}) {
        Type("inpNumber", typed);
        PressKey(Key::Enter);
        UntilQuiet();
        EXPECT_EQ(Record(id).Int(Field::No), kept) << typed;
        EXPECT_EQ(VisibleText(RequireTarget("inpNumber")), std::to_string(kept)) << typed;
        // The chat ticker repeats every toast, so the toast itself is looked at.
        EXPECT_EQ(IsShown("SystemMsg/lblMessage") &&
                      VisibleText(RequireTarget("SystemMsg/lblMessage")) == "Shirt numbers run from 1 to 30.",
                  warned)
            << typed;
        // The toast has to be gone before the next case. Otherwise the empty field would seem to
        // be warned about by the toast of 31.
        RunFor(4);
    }
    EXPECT_EQ(Shown(), id);
    EXPECT_EQ(Listed(), order);
}

TEST_F(PlayerPopup, ASwipeTurnsTheProfileRoundAndASmallOneDoesNot) {
    KZPCtrlPlayerInfo& info = *Popup().Detail()->m_ctrlProfile;
    using enum KZPCtrlPlayerInfo::eTab;
    // A swipe turns one page however far it goes. Slow drags move too little at a time.
    DragBy("detail/info", {-300, 0});
    // The pages run Profile, History, Empty, and a swipe to the left goes on by one.
    EXPECT_EQ(info.m_eCurrent, History);
    EXPECT_TRUE(IsShown("pageHistory") && !IsShown("pageProfile"));
    DragBy("detail/info", {-200, 0});
    EXPECT_EQ(info.m_eCurrent, History);
    // Two swipes are needed from History: the first reaches Empty, the second wraps round to
    // Profile.
    DragBy("detail/info", {-300, 0});
    DragBy("detail/info", {-300, 0});
    EXPECT_EQ(info.m_eCurrent, Profile) << "round from the last";
    DragBy("detail/info", {300, 0});
    EXPECT_EQ(info.m_eCurrent, Empty);
    // The toggles must follow a swipe as they would a tap; Empty is the third page, so its index
    // is 2.
    EXPECT_TRUE(info.m_toogleTab[2]->Value());
}

TEST_F(PlayerPopup, AListWithoutCardsLeavesNothingToActOn) {
    // The filter takes slot 1000 only, so moving those players to 1001 empties it. The club's id
    // keeps the other clubs in the table untouched.
    Sql(Format("UPDATE player SET Formation = 1001 WHERE Formation = 1000 AND ClubID = {0}",
               KZPClubManager::inst().GetClubID()));
    Filter(R"("Reserve")");
    EXPECT_TRUE(IsShown("noCards"));
    EXPECT_EQ(Buttons(), "000000000");
    // Tapping the notice must not count as choosing a card and bring the buttons back.
    Tap("noCards");
    Frames(2);
    EXPECT_EQ(Buttons(), "000000000");
}

TEST_F(PlayerPopup, TheTrainingSlotsKnowWhetherThePlayerIsInALineup) {
    Object& holder = Load(R"(<Panel component="GrowthSlotsStandIn"/>)");
    auto& slots = holder.Require<GrowthSlotsStandIn>();
    KZPCtrlPlayerDetail& detail = *Popup().Detail();
    detail.m_ctrlTraining = holder;
    detail.m_ctrlEngrave = holder;

    const int starter = FirstOf(eKZPPosition::DF, true);
    const int reserve = FirstOf(eKZPPosition::DF, false);
    // A player in some preset would count as in a lineup even from the reserve, and the last check
    // of this part would mean nothing.
    ASSERT_FALSE(List().GetPlayerCard(reserve)->IsLineup()) << "a reserve player of no preset";
    Choose(starter);
    EXPECT_EQ(slots.trained, starter);
    EXPECT_TRUE(slots.isLineup);
    EXPECT_EQ(slots.engraved, starter);
    Choose(reserve);
    EXPECT_EQ(slots.trained, reserve);
    EXPECT_FALSE(slots.isLineup);

    // Another club's player is never in the user's lineup.
    detail.SetDetailData(Record(starter));
    // The same starter counted as in the lineup when chosen from the list, so the difference comes
    // from the way he is shown and not from his record.
    EXPECT_EQ(slots.trained, starter);
    EXPECT_FALSE(slots.isLineup);
}

TEST_F(PlayerPopup, TheProfileReadsTheTablesFeet) {
    // The page is loaded on its own, without the popup, so nothing but SetDetailData can fill it.
    KZPCtrlPlayerDetail& page = Load(R"(<Include file="club/player/detail.xml" width="600" height="400"/>)")
                                    .Require<KZPCtrlPlayerDetail>();
    const KZPDataManager& data = KZPDataManager::inst();
    for (const auto& [foot, shown] : {std::pair{1, "L"}, {2, "R"}, {3, "LR"}}) {
        // The first row with that foot will do. The check after it matters, since the row is
        // dereferenced right away.
        const auto row = std::ranges::find(data.m_mapPlayer, foot, &sDataPlayer::iFoot);
        ASSERT_NE(row, data.m_mapPlayer.end());
        CPlayer player;
        // Nothing but the licence is set, so the foot and the shirt number can only come from the
        // table.
        player.Set(Field::License, row->iLicenseID);
        page.SetDetailData(player);
        EXPECT_EQ(page.m_ctrlProfile->m_lblFootStyle->Text(), shown);
        EXPECT_EQ(page.m_ctrlProfile->m_lblNo->Text(), std::to_string(row->iNo));
    }
}

} // namespace
} // namespace prxm2
