// The squad editor on the Squad screen, played through taps and drags against the local server.

#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/cards/KZPCtrlPopupPlayerList.h"
#include "club/player/KZPCtrlPopupPlayer.h"
#include "club/squad/KZPCtrlFieldItem.h"
#include "club/squad/KZPCtrlGroup.h"
#include "club/squad/KZPCtrlItemSetpiece.h"
#include "club/squad/KZPCtrlPopupPlayerCompare.h"
#include "club/squad/KZPCtrlPopupSquad.h"
#include "club/squad/KZPSquadPresets.h"
#include "club/squad/LiveSquad.h"
#include "core/KZPFile.h"
#include "core/KZPGlobal.h"
#include "tests/support/GameTest.h"
#include "tutorial/KZPTutorialManager.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using Field = eKZPMSGPlayer;
using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for the match in play: it keeps what it is given.
struct MatchStandIn : LiveSquad {
    // Keyed by the player who went off, with the one who came on as the value: the match test
    // looks up wentOff and expects cameOn.
    std::map<int, int> changed;
    // Counts pairs over all calls, not calls, so a later save that brings no new pair leaves the
    // number as it was.
    int applied = 0;

    const std::map<int, int>& ChangedInMatch() const override { return changed; }
    // The map comes by value, so the coroutine owns its pairs and does not depend on the caller's
    // container staying alive.
    Routine ApplySquad(std::map<int, int> substitutions) override {
        applied += static_cast<int>(substitutions.size());
        // insert leaves an existing key alone: a player already recorded as gone off keeps the
        // replacement first entered for him.
        changed.insert(substitutions.begin(), substitutions.end());
        co_return;
    }
};

// Each test starts on the Squad screen with the line-up board showing. The helpers look cards and
// presets up anew at every call, because an exchange or a rebuild changes which card a slot holds;
// ids needed afterwards must be read before the action.
class SquadEditor : public SignedInTest {
protected:
    // The base class has to sign in first, since the Squad button belongs to the signed-in game.
    // The last two frames let the board settle after the waits, before a test reads its cards.
    void SetUp() override {
        SignedInTest::SetUp();
        TapWhenReady("btnSquad");
        UntilShown("PopupSquad/lineup");
        UntilQuiet();
        Frames(2);
    }

    static KZPCtrlPopupSquad& Editor() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupSquad>(eCtrl::PopupSquad);
    }
    static KZPCtrlPopupPlayerList& List() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupPlayerList>(eCtrl::PopupPlayerList);
    }
    static KZPSquadPresets& Presets() { return KZPSquadPresets::inst(); }
    static KZPCardManager& Cards() { return KZPCardManager::inst(); }

    // Null means an empty slot. Callers that walk the board must check for it, while IdAt turns it
    // into 0.
    static KZPCtrlCard* At(int slot) { return Editor().m_ctrlGroupSqaud->GetChild(slot).GetAttached(); }
    static int IdAt(int slot) { return At(slot) ? At(slot)->GetID() : 0; }
    // The lookup result is dereferenced unchecked, so the id must belong to a player in the club
    // list. It reads the club's own record, which an edit on the board leaves alone until the
    // squad is saved.
    static CPlayer& Record(int id) { return *KZPClubManager::inst().GetPlayerbyPlayerID(id); }
    static std::string Slot(int slot) { return "lineup/slot" + std::to_string(slot); }
    // A card's object is named by its player's id, so the path has the form slot path, slash, id.
    // The path is built from the card there now and must be built again after a move.
    static std::string CardIn(int slot) { return Slot(slot) + "/" + std::to_string(IdAt(slot)); }

    /// The club's reserve cards of a position, by id.
    static std::vector<int> Reserves(eKZPPosition position) {
        // A formation of 1000 marks a player outside the eighteen. The value comes from the edited
        // preset, not from the player's record, so unsaved changes count. The ids keep the club
        // list's order, and callers that take front() rely on at least one match.
        std::vector<int> ids;
        for (const auto& player : *KZPClubManager::inst().m_cMyPlayerList) {
            if (Presets().GetSquadFormation(player->Int(Field::ID)) == 1000 &&
                PositionOf(*player) == position)
                ids.push_back(player->Int(Field::ID));
        }
        return ids;
    }

    /// The first pitch slot above 0 that holds a player of that position.
    static int PitchSlotOf(eKZPPosition position) {
        // Slot 0 is the goal and is left out, and the loop ends at the first slot that is not on
        // the pitch. The lowest matching slot wins; -1 means there is none.
        for (int slot = 1; IsPitchSlot(slot); ++slot) {
            if (At(slot) && At(slot)->GetPosition() == position)
                return slot;
        }
        return -1;
    }

    /// The board slots whose swap buttons show.
    static std::vector<int> Offered() {
        // Slots are collected in ascending order, so tests can compare the result with a whole
        // expected list, not just its contents.
        std::vector<int> slots;
        for (int slot = 0; slot < KZPCtrlGroup::kSlotCount; ++slot) {
            if (At(slot) && At(slot)->m_btnSwap->IsShown())
                slots.push_back(slot);
        }
        return slots;
    }

    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }
    static std::vector<int> BenchSlots() { return {26, 27, 28, 29, 30, 31, 32}; }

    void ChooseReserve(int id) {
        Reveal(std::to_string(id));
        Tap(std::to_string(id));
        Frames(2);
    }

    /// Every board card stands for the player of its index, in the slot that the preset gives him.
    static void ExpectBoardTrue() {
        // Three sources must agree for each card: its index in the player list, the preset's slot
        // for its id, and the slot list entry at that index. A card left with an old index after
        // the list was reordered fails here even if its id still looks right.
        int count = 0;
        for (int slot = 0; slot < KZPCtrlGroup::kSlotCount; ++slot) {
            if (const KZPCtrlCard* card = At(slot)) {
                ++count;
                EXPECT_EQ(KZPClubManager::inst().GetPlayerbyIndex(card->GetIndex())->Int(Field::ID),
                          card->GetID());
                EXPECT_EQ(Presets().GetSquadFormation(card->GetID()), slot);
                EXPECT_EQ(static_cast<int>(Cards().m_listFMT.at(card->GetIndex())), slot);
            }
        }
        // Eleven on the pitch and seven on the bench. Without the count an empty board would pass,
        // as the loop would have nothing to compare.
        EXPECT_EQ(count, 18);
    }
};

TEST_F(SquadEditor, OpensOnTheSavedPresetWithTheGoalkeeperChosen) {
    ExpectBoardTrue();
    EXPECT_EQ(Editor().m_srcPlayer.Get(), At(0));
    EXPECT_TRUE(At(0)->m_sprFocus->IsShown());
    // The list has a card object of its own for the player, so the two are matched by id and not
    // by pointer.
    EXPECT_EQ(List().m_selectedInList->GetID(), IdAt(0));
    EXPECT_TRUE(Editor().m_ctrlGroupSqaud->GetChild(0).m_itemFormation->IsShown());
    EXPECT_EQ(VisibleText(RequireTarget("lineup/slot0/lblPercent")), "100%");
    EXPECT_FALSE(IsShown("btnSave") || IsShown("btnCancel"));
    EXPECT_TRUE(IsShown("btnAutoSquad"));
    EXPECT_THAT(UnreadableLabels(), IsEmpty());
}

TEST_F(SquadEditor, AReserveCardIsOfferedOnlyWhereItMayGo) {
    ChooseReserve(Reserves(eKZPPosition::GK).front());
    // A reserve goalkeeper may go into goal or to any bench place: 0 is put in front of 26 to 32
    // to match the ascending order of Offered.
    std::vector<int> keeperSlots = BenchSlots();
    keeperSlots.insert(keeperSlots.begin(), 0);
    EXPECT_EQ(Offered(), keeperSlots);

    ChooseReserve(Reserves(eKZPPosition::DF).front());
    // For an outfield player every occupied slot but the goal is expected, including the bench
    // place held by a goalkeeper.
    std::vector<int> all;
    for (int slot = 1; slot < KZPCtrlGroup::kSlotCount; ++slot) {
        if (At(slot))
            all.push_back(slot);
    }
    EXPECT_EQ(Offered(), all);

    // A second card of a footballer already on the board may only replace him.
    const int onPitch = PitchSlotOf(eKZPPosition::DF);
    const int twin = 9000;
    // The new row copies the pitch player's License, which is what makes both cards the same
    // footballer, but has its own id and the reserve formation 1000. The first parameter is the
    // new id, the second the row to copy from.
    server.Game().Edit([&](server::World& world) {
        world.db.Run(R"(INSERT INTO player (ID, ClubID, License, Formation, Grade, Potential, "No")
                        SELECT ?, ClubID, License, 1000, Grade, Potential, 99 FROM player WHERE ID = ?)",
                     {twin, IdAt(onPitch)});
    });
    // The row exists only in the server's database so far; the client has to fetch its club again
    // before the card can appear in the list.
    KZPWebServer::inst().RequestMyClubData();
    UntilQuiet();
    Frames(2);
    ChooseReserve(twin);
    EXPECT_THAT(Offered(), ElementsAre(onPitch));
    const int other = PitchSlotOf(eKZPPosition::MF);
    // This slot shows no swap button to tap, so the target is set by hand. That proves OnSwapCard
    // itself turns the exchange down, and not merely that the button is hidden.
    Editor().m_destPlayer = At(other);
    Editor().OnSwapCard();
    EXPECT_FALSE(IsShown("PopupPlayerCompare/frame"));
    EXPECT_EQ(Presets().GetSquadFormation(twin), 1000);
}

TEST_F(SquadEditor, AReserveComesInThroughTheComparePopupAndTheSquadIsSavedOnLeaving) {
    const int incoming = Reserves(eKZPPosition::DF).front();
    const int slot = PitchSlotOf(eKZPPosition::DF);
    const int outgoing = IdAt(slot);
    ChooseReserve(incoming);
    Tap(Slot(slot) + "/btnSwap");
    UntilShown("PopupPlayerCompare/frame");
    // The popup shows both players before anything is changed; the exchange happens only when its
    // own swap button is tapped.
    const auto& compare =
        KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupPlayerCompare>(eCtrl::PopupPlayerCompare);
    EXPECT_EQ(compare.m_ctrlCardIN->GetID(), incoming);
    EXPECT_EQ(compare.m_ctrlCardOut->GetID(), outgoing);
    Tap("PopupPlayerCompare/btnSwap");
    Frames(2);
    EXPECT_FALSE(IsShown("PopupPlayerCompare/frame"));
    EXPECT_EQ(IdAt(slot), incoming);
    EXPECT_EQ(Presets().GetSquadFormation(outgoing), 1000);
    EXPECT_TRUE(IsShown("cards/" + std::to_string(outgoing)));
    EXPECT_TRUE(Cards().m_bChangedLineup);
    ExpectBoardTrue();

    // Up to here only the preset has changed. Leaving the screen triggers the save, and only after
    // it do the club's records carry the new slots.
    Tap("btnBack");
    UntilQuiet();
    EXPECT_EQ(Record(incoming).Int(Field::Formation), slot);
    EXPECT_EQ(Record(outgoing).Int(Field::Formation), 1000);
    EXPECT_FALSE(Cards().m_bChangedLineup);
    EXPECT_TRUE(IsShown(R"("Saved.")"));
}

TEST_F(SquadEditor, ADragMovesToAnEmptySlotOrSwapsAndTheBadgeTellsTheFit) {
    const int slot = PitchSlotOf(eKZPPosition::DF);
    const int defender = IdAt(slot);
    Tap(CardIn(slot));
    Frames(2);
    ASSERT_EQ(Editor().m_srcPlayer.Get(), At(slot));
    // -1 stands for not found. The loop keeps the first empty slot among 1 to 5 and the first from
    // 21 upwards, so one pass yields a slot that suits a defender and one that does not.
    int emptyDefence = -1;
    int emptyAttack = -1;
    for (int each = 1; IsPitchSlot(each); ++each) {
        if (!At(each) && each <= 5 && emptyDefence < 0)
            emptyDefence = each;
        if (!At(each) && each >= 21 && emptyAttack < 0)
            emptyAttack = each;
    }
    ASSERT_GT(emptyDefence, 0);
    ASSERT_GT(emptyAttack, 0);
    // The badges rate the selected defender, so he must be the source card: an empty defence slot
    // gives him 100%, an attack slot 90% with a fainter colour.
    EXPECT_EQ(VisibleText(RequireTarget(Slot(emptyDefence) + "/lblPercent")), "100%");
    EXPECT_EQ(VisibleText(RequireTarget(Slot(emptyAttack) + "/lblPercent")), "90%");
    const auto& misfit = Editor().m_ctrlGroupSqaud->GetChild(emptyAttack).m_itemFormation->m_sprColor->color;
    EXPECT_FLOAT_EQ(misfit.a, 0.3f);

    Drag(CardIn(slot), Slot(emptyDefence));
    Frames(2);
    EXPECT_EQ(IdAt(emptyDefence), defender);
    // A move to an empty slot leaves the old one empty, unlike an exchange. The goalkeeper's
    // attempt below uses this vacated slot.
    EXPECT_EQ(At(slot), nullptr);
    EXPECT_TRUE(Cards().m_bChangedLineup);
    ExpectBoardTrue();

    // Two pitch players change places at once, and every role stays with its player.
    const std::array<int, 9> roles = [] {
        // A copy of the holder ids by role, taken before the exchange. Roles belong to player ids
        // and not to slots, so the exchange must leave all nine untouched.
        std::array<int, 9> held{};
        for (int role = 0; role < 9; ++role)
            held[role] = Presets().GetSquadRolls(role);
        return held;
    }();
    const int midfield = PitchSlotOf(eKZPPosition::MF);
    const int midfielder = IdAt(midfield);
    Tap(CardIn(emptyDefence));
    Frames(2);
    Drag(CardIn(emptyDefence), CardIn(midfield));
    Frames(2);
    EXPECT_EQ(IdAt(midfield), defender);
    EXPECT_EQ(IdAt(emptyDefence), midfielder);
    for (int role = 0; role < 9; ++role)
        EXPECT_EQ(Presets().GetSquadRolls(role), roles[role]);
    ExpectBoardTrue();

    // A goalkeeper does not move to an empty slot.
    Tap(CardIn(0));
    Frames(2);
    // The defender's first drag emptied this slot, so the refusal is due to the goalkeeper and not
    // to someone standing there. Had he moved, IdAt(0) would be 0.
    Drag(CardIn(0), Slot(slot));
    Frames(2);
    EXPECT_NE(IdAt(0), 0);
    EXPECT_TRUE(IsShown(R"("That is not allowed.")"));
}

TEST_F(SquadEditor, AHoldOrTheDetailButtonOpensThePlayerPopup) {
    const auto& popup = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupPlayer>(eCtrl::PopupPlayer);
    const int slot = PitchSlotOf(eKZPPosition::MF);
    const int id = IdAt(slot);
    // Half a second is too short and one second is enough, so the two holds enclose the threshold
    // without fixing its exact value.
    Hold(CardIn(slot), 0.5);
    Frames(2);
    EXPECT_FALSE(popup.IsShown()) << "a short press opens nothing";
    // After the early release the press marker must be back at zero width and height, or it would
    // stay visible on the card.
    EXPECT_EQ(At(slot)->m_sprPressed->GetObject().transform.scale, Vec3(0, 0, 1));

    Hold(CardIn(slot), 1);
    Frames(2);
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.m_ctrlCardDetail->GetID(), id);
    // The hold also selects the card, which is why the detail button further down opens the same
    // player without another tap.
    EXPECT_EQ(Editor().m_srcPlayer.Get(), At(slot));
    Tap("PopupPlayer/btnExit");
    Frames(2);
    EXPECT_FALSE(popup.IsShown());

    Tap("btnDetail");
    Frames(2);
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.m_ctrlCardDetail->GetID(), id);
}

TEST_F(SquadEditor, ThePositionRuleDecidesEachExchange) {
    const int gk = 0;
    const int benchKeeper = 26; // the local server's bench starts with a goalkeeper
    const int benchDefender = 27;
    const int defender = PitchSlotOf(eKZPPosition::DF);
    const int midfielder = PitchSlotOf(eKZPPosition::MF);
    // Several rows of the table depend on this place holding a goalkeeper; without him their
    // expected results would mean nothing.
    ASSERT_TRUE(At(benchKeeper)->IsGK());
    const int reserveKeeper = Reserves(eKZPPosition::GK).front();
    const int reserveDefender = Reserves(eKZPPosition::DF).front();

    const auto board = [](int slot) { return At(slot); };
    // Reserve cards stand in no board slot, so they are found in the player list by id.
    const auto reserve = [&](int id) { return List().GetPlayerCard(id); };
    // Source, target and verdict. Direction and origin both matter: a reserve defender may take
    // the bench keeper's place, as the keeper then leaves the squad, but a pitch defender may not,
    // as that would put the keeper on the pitch.
    const std::vector<std::tuple<std::string, KZPCtrlCard*, KZPCtrlCard*, bool>> cases{
        {"two on the pitch", board(defender), board(midfielder), true},
        {"two on the bench", board(benchDefender), board(benchKeeper), true},
        {"keeper for keeper", board(benchKeeper), board(gk), true},
        {"bench player in goal", board(benchDefender), board(gk), false},
        {"keeper out of goal", board(gk), board(benchDefender), false},
        {"bench keeper onto the pitch", board(benchKeeper), board(defender), false},
        {"pitch player for the bench keeper", board(defender), board(benchKeeper), false},
        {"reserve keeper in goal", reserve(reserveKeeper), board(gk), true},
        {"reserve keeper to the bench", reserve(reserveKeeper), board(benchDefender), true},
        {"reserve keeper onto the pitch", reserve(reserveKeeper), board(defender), false},
        {"reserve defender in goal", reserve(reserveDefender), board(gk), false},
        {"reserve defender for the bench keeper", reserve(reserveDefender), board(benchKeeper), true},
        {"reserve defender on the pitch", reserve(reserveDefender), board(midfielder), true},
    };
    for (const auto& [name, source, dest, allowed] : cases) {
        // Both ends are set directly, so the rule is asked without any exchange taking place. The
        // card pointers in the table therefore stay valid through all rows.
        Editor().m_srcPlayer = source;
        Editor().m_destPlayer = dest;
        EXPECT_EQ(Editor().IsSwapEnable(), allowed) << name;
    }
    // Drops the last row's pair and lets the editor choose its usual target again.
    Editor().m_destPlayer = nullptr;
    Editor().SetDefaultTarget();
}

TEST_F(SquadEditor, InAMatchThreeSubstitutionsAreCountedAndNoneIsUndone) {
    MatchStandIn match;
    LiveSquad* const former = std::exchange(Editor().m_live, &match);
    Editor().OnClickExit();
    // The popup is closed and opened again in mode 1, which shows the substitution count and hides
    // the reserve list.
    Editor().SetPopup(1);
    Frames(3);
    EXPECT_EQ(VisibleText(RequireTarget("lblChangeCount")), "Substitutions left: 3");
    EXPECT_FALSE(List().IsShown());

    // Performs one attempted exchange by slot. The earlier target, carried card and tick are
    // cleared first, so nothing from the previous attempt can decide this one.
    const auto exchange = [&](int from, int to) {
        Editor().m_srcPlayer = At(from);
        Editor().m_destPlayer = nullptr;
        Cards().DropCard();
        Editor().m_ctrlPlayerList->m_ctrlView->m_checkbox->SetSelected(nullptr);
        At(to)->GetObject().Require<KZPCheckboxOption>().OnActivateCheckMark();
        Editor().OnSwapCard();
        Frames(2);
        // A refused exchange opens no popup, so the confirming tap is made only when there is one.
        if (IsShown("PopupPlayerCompare/frame")) {
            Tap("PopupPlayerCompare/btnSwap");
            Frames(2);
        }
    };
    const int midfield = PitchSlotOf(eKZPPosition::MF);
    const int wentOff = IdAt(midfield);
    const int cameOn = IdAt(29);
    exchange(29, midfield);
    EXPECT_EQ(IdAt(midfield), cameOn);
    EXPECT_EQ(VisibleText(RequireTarget("lblChangeCount")), "Substitutions left: 2");
    // The exchange put the player who went off on bench slot 29, and his card there now wears this
    // marker.
    EXPECT_TRUE(At(29)->m_sprChanged[1]->IsShown());

    // The player just brought on cannot go off again, and two bench players do not exchange.
    exchange(midfield, 30);
    EXPECT_EQ(IdAt(midfield), cameOn);
    EXPECT_TRUE(IsShown(R"("That player has already been substituted.")"));
    exchange(30, 31);
    // Still the one pair from the first exchange: neither the refused attempt nor the one between
    // bench players was counted.
    EXPECT_EQ(Editor().m_curChangedID.size(), 1u);

    // With two in the match's record one more passes, and then none.
    match.changed = {{-1, -2}};
    // The limit counts the match's pairs and the editor's own together: one made-up pair in the
    // match and one made here leave 3 - 2 = 1, and this exchange uses it up.
    exchange(31, PitchSlotOf(eKZPPosition::FW));
    EXPECT_EQ(VisibleText(RequireTarget("lblChangeCount")), "Substitutions left: 0");
    // Toasts wait for one another, so the earlier ones get time to pass before the next message is
    // looked for.
    RunFor(5);
    const int forwardSlot = PitchSlotOf(eKZPPosition::FW);
    const int benched = IdAt(32);
    exchange(32, forwardSlot);
    EXPECT_EQ(IdAt(32), benched);
    EXPECT_TRUE(IsShown(R"("No substitutions left.")"));

    // Saving hands the pairs to the match once.
    match.changed.clear();
    // The made-up pair has been removed, so whatever the match holds afterwards came from this
    // save: the midfield and the forward exchange, two pairs.
    Editor().OnClickSaveAll();
    UntilQuiet();
    EXPECT_EQ(match.applied, 2);
    EXPECT_THAT(Editor().m_curChangedID, IsEmpty());
    EXPECT_EQ(match.changed.at(wentOff), cameOn);
    // The first save emptied the editor's pairs, so a second one has nothing left to hand over and
    // the total stays at 2.
    Editor().OnClickSaveAll();
    UntilQuiet();
    EXPECT_EQ(match.applied, 2);
    Editor().m_live = former;
}

TEST_F(SquadEditor, OnlyAFullSquadIsSavedAndOnlyTheServersYesMakesItTheSavedPreset) {
    // The presets are kept in one file per club, named by the club's id.
    const std::string file =
        "Squad" + std::to_string(KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::ID)) + ".inl";
    const auto posts = [&] { return server.CountCalls(eKZPMessage::SaveSquad); };

    // 17 players: nothing is sent.
    KZPCtrlCard& missing = *At(PitchSlotOf(eKZPPosition::MF));
    // The card stays in its slot, but under this name it is not counted as a squad member, which
    // leaves 17.
    missing.GetObject().SetName("remove");
    Editor().OnClickSaveAll();
    Frames(2);
    EXPECT_EQ(posts(), 0);
    EXPECT_TRUE(IsShown(R"("Error : Invalid Squad...")"));
    // Cards are found by the id in their name, so the name has to be restored before the board is
    // used again.
    missing.GetObject().SetName(std::to_string(missing.GetID()));

    // A refusal keeps the edits, the saved preset and the file.
    KZPCtrlManager::inst().GetCtrl(eCtrl::PopupSquad).GetObject().SendMessage("OnClickSquadList");
    Frames(2);
    // The new preset becomes the edited one while the saved marker stays on preset 0. The two have
    // to differ for a move of the marker to be visible.
    Tap("btnAdd");
    Frames(2);
    Presets().SetSquadTactics(0, 3);
    Cards().m_bChangedLineup = true;
    server.Spoil(eKZPMessage::SaveSquad, InProcessServer::Fault::Result(eKZPMessage::SaveSquad, 1));
    // Marker and edits are written to the file before the refused save, and its text is kept. Any
    // write made by the refusal would then show as a difference.
    KZPGlobal::State().m_squadSaved = 0;
    Presets().SaveSquad();
    const std::string marked = KZPFile::Read(file).value_or("");
    Editor().OnClickSaveAll();
    // It waits its turn behind the toast of the invalid squad.
    UntilShown(R"("The squad was not saved. Your changes are still here.")");
    UntilQuiet();
    EXPECT_EQ(posts(), 1);
    EXPECT_FALSE(IsShown(R"("Saved.")"));
    EXPECT_EQ(KZPGlobal::State().m_squadSaved, 0);
    EXPECT_EQ(KZPFile::Read(file).value_or(""), marked);
    EXPECT_TRUE(Cards().m_bChangedLineup);
    EXPECT_EQ(Presets().GetSquadTactics(0), 3);

    // A yes moves the marker to the edited preset, and the server keeps the board in slot order.
    RunFor(5);
    Editor().OnClickSaveAll();
    UntilQuiet();
    EXPECT_EQ(posts(), 2);
    EXPECT_TRUE(IsShown(R"("Saved.")"));
    EXPECT_EQ(KZPGlobal::State().m_squadSaved, KZPGlobal::State().m_squadCurEdit);
    // The tactic set on the preset comes back as the club's own value, which shows that it
    // travelled with the save.
    EXPECT_EQ(KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::Attack), 3);
    for (int each = 0; each < KZPCtrlGroup::kSlotCount; ++each) {
        if (At(each)) {
            EXPECT_EQ(Record(At(each)->GetID()).Int(Field::Formation), each);
        }
    }
}

TEST_F(SquadEditor, TheAutomaticSquadWaitsForTheSaveBeforeItAndItsPlayerList) {
    const int slot = PitchSlotOf(eKZPPosition::DF);
    Editor().m_srcPlayer = At(slot);
    // Ticking an empty slot names it as the destination, and OnMoveField then carries the source
    // card there. This gives the editor an unsaved change to deal with.
    Editor().m_ctrlGroupSqaud->GetChild(3).GetObject().Require<KZPCheckboxOption>().OnActivateCheckMark();
    Editor().OnMoveField();
    ASSERT_TRUE(Cards().m_bChangedLineup);
    const int strength = KZPGlobal::GetSqaudAbility();
    // Both answers take a second, so at 0.8 seconds the first one is still outstanding and the
    // waiting state can be observed.
    server.Spoil(eKZPMessage::SaveSquad, InProcessServer::Fault::Slow(1));
    server.Spoil(eKZPMessage::MyClubData, InProcessServer::Fault::Slow(1));
    Tap("btnAutoSquad");
    RunFor(0.8);
    EXPECT_TRUE(IsShown("PopupAutoSquad/frame"));
    EXPECT_FALSE(Cards().m_bChangedLineup) << "the automatic squad has not begun";
    UntilQuiet();
    RunFor(1);
    EXPECT_FALSE(IsShown("PopupAutoSquad/frame"));
    // The save cleared this flag, so being set again means that the automatic squad has made
    // changes of its own.
    EXPECT_TRUE(Cards().m_bChangedLineup);
    EXPECT_GT(KZPGlobal::GetSqaudAbility(), strength) << "the reserve's best have come in";
    ExpectBoardTrue();

    // After a refusal it does not begin at all.
    Editor().m_srcPlayer = At(3);
    Editor().m_ctrlGroupSqaud->GetChild(slot).GetObject().Require<KZPCheckboxOption>().OnActivateCheckMark();
    Editor().OnMoveField();
    server.Spoil(eKZPMessage::SaveSquad, InProcessServer::Fault::Result(eKZPMessage::SaveSquad, 1));
    Tap("btnAutoSquad");
    UntilQuiet();
    RunFor(1);
    EXPECT_FALSE(IsShown("PopupAutoSquad/frame"));
    EXPECT_NE(IdAt(slot), 0) << "the refused edit is still on the board";
}

TEST_F(SquadEditor, TacticsAndRolesAreSetOnTheirTabs) {
    Tap("btnTab2");
    Frames(2);
    const int attack = Presets().GetSquadTactics(0);
    // Cleared by hand so that the next two taps can be told apart: choosing the current value is
    // no change, choosing another is.
    Cards().m_bChangedLineup = false;
    Tap("attack" + std::to_string(attack));
    EXPECT_FALSE(Cards().m_bChangedLineup);
    // Gives a different value within 1 to 4: 1 becomes 2, and 4 becomes 4 % 4 + 1 = 1.
    const int other = attack % 4 + 1;
    Tap("attack" + std::to_string(other));
    EXPECT_TRUE(Cards().m_bChangedLineup);
    EXPECT_EQ(Presets().GetSquadTactics(0), other);
    EXPECT_FALSE(IsShown("attack0"));

    Tap("btnTab3");
    Frames(2);
    const KZPCtrlGroup& board = *Editor().m_ctrlGroupSetpiece;
    // Reads the set-piece board anew at each call, because the slots that may be chosen depend on
    // the role tapped last.
    const auto selectable = [&] {
        std::vector<eKZPPosition> positions;
        for (int slot = 0; IsPitchSlot(slot); ++slot) {
            if (const KZPCtrlCard* card = board.GetChild(slot).GetAttached();
                card && card->m_btnSelect->IsShown())
                positions.push_back(card->GetPosition());
        }
        return positions;
    };
    Tap("roles/7");
    const std::vector<eKZPPosition> corner = selectable();
    EXPECT_EQ(std::ranges::count(corner, eKZPPosition::GK), 0);
    EXPECT_EQ(corner.size(), 9u) << "ten outfield players but the holder";
    Tap("roles/2");
    for (const eKZPPosition position : selectable())
        EXPECT_EQ(position, eKZPPosition::MF);
    // This role must keep a holder, so its delete button is disabled, unlike the thrower's below.
    EXPECT_FALSE(RequireTarget("roles/2/btnDelete").Require<Button>().IsEnabled());

    // A thrower is given, then left to the match.
    Tap("roles/3");
    int chosen = -1;
    for (int slot = 1; IsPitchSlot(slot) && chosen < 0; ++slot) {
        const KZPCtrlCard* card = board.GetChild(slot).GetAttached();
        if (card && card->m_btnSelect->IsShown())
            chosen = slot;
    }
    ASSERT_GT(chosen, 0);
    // The id is read before the tap and compared with the preset afterwards, where 0 stands for no
    // holder.
    const int thrower = board.GetChild(chosen).GetAttached()->GetID();
    Tap("setpiece/slot" + std::to_string(chosen) + "/btnSelect");
    EXPECT_EQ(Presets().GetSquadRolls(3), thrower);
    Tap("roles/3/btnDelete");
    EXPECT_EQ(Presets().GetSquadRolls(3), 0);
    EXPECT_EQ(VisibleText(RequireTarget("roles/3/lblHolder")), "Left to the match");

    // A new captain wears his badge on the line-up board as soon as it shows again, and the old one not.
    const int formerCaptain = Presets().GetSquadRolls(0);
    Tap("roles/0");
    const int goal = board.GetChild(0).GetAttached()->GetID();
    // If the goalkeeper were captain already, the badge check below would pass without any change
    // having happened.
    ASSERT_NE(goal, formerCaptain);
    Tap("setpiece/slot0/btnSelect");
    Tap("btnTab1");
    Frames(2);
    for (int slot = 0; slot < KZPCtrlGroup::kSlotCount; ++slot) {
        if (const KZPCtrlCard* card = At(slot)) {
            // Both sides are truth values that must match, so the check covers the new captain
            // having the badge and everyone else lacking it. An active icon alone is not enough,
            // since only the letter tells the captain's badge.
            EXPECT_EQ(card->m_sprRoleIcon->GetObject().IsActive() &&
                          VisibleText(card->m_lblRole->GetObject()) == "C",
                      card->GetID() == goal)
                << "slot " << slot;
        }
    }
    Tap("btnTab3");
    Frames(2);

    // A role held off the pitch shows as not set, while the preset keeps it.
    const int benched = IdAt(30);
    // Written straight into the preset, past the tab. Leaving the tab and coming back makes it
    // read the holders again.
    Presets().SetSquadRolls(4, benched);
    Tap("btnTab1");
    Tap("btnTab3");
    Frames(2);
    EXPECT_EQ(VisibleText(RequireTarget("roles/4/lblHolder")), "Left to the match");
    EXPECT_EQ(Presets().GetSquadRolls(4), benched);
}

TEST_F(SquadEditor, ARefreshInPlaceKeepsTheSelectionAndWhereItMayGo) {
    const int reserve = Reserves(eKZPPosition::DF).front();
    ChooseReserve(reserve);
    const std::vector<int> offered = Offered();
    ASSERT_FALSE(offered.empty());
    // Announces that the coming list changes only properties of the players, so the board may
    // refresh its cards in place and keep the selection.
    Cards().m_bChangedJustProperty = true;
    KZPWebServer::inst().RequestMyClubData();
    UntilQuiet();
    Frames(2);
    ASSERT_TRUE(Editor().m_srcPlayer);
    EXPECT_EQ(Editor().m_srcPlayer->GetID(), reserve);
    EXPECT_EQ(Offered(), offered);
}

TEST_F(SquadEditor, ANewListAfterAnAnnouncementOrAPresetChangeLeavesNoCardOnTheWrongPlayer) {
    // A stale announcement, and a list of the same players in another order.
    Cards().m_bChangedJustProperty = true;
    const auto list = std::make_shared<CPlayerList>();
    // Inserting at the front reverses the order: A, B, C becomes C, B, A. The rows are copies, so
    // a card that kept its old index or player would be on the wrong one.
    for (const auto& player : *KZPClubManager::inst().m_cMyPlayerList)
        list->rows.insert(list->rows.begin(), std::make_shared<CPlayer>(*player));
    list->SetDirty();
    KZPClubManager::inst().ReplaceMyPlayerList(list);
    Frames(3);
    ExpectBoardTrue();

    // Another preset is always built anew, and every slot of the slot list follows it.
    KZPCtrlManager::inst().GetCtrl(eCtrl::PopupSquad).GetObject().SendMessage("OnClickSquadList");
    Frames(2);
    Tap("btnAdd");
    Frames(2);
    const int benched = IdAt(31);
    const int reserve = Reserves(eKZPPosition::MF).front();
    // The bench player and the reserve trade places in the new preset only. The first preset still
    // has the old arrangement, so slot 31 tells which of the two the board was built from.
    Presets().SetSquadFormation(benched, 1000);
    Presets().SetSquadFormation(reserve, 31);
    Cards().m_bChangedJustProperty = true;
    Tap("squadList/0/lblNumber");
    Frames(3);
    ExpectBoardTrue();
    EXPECT_EQ(IdAt(31), benched);
    Tap("squadList/1/lblNumber");
    Frames(3);
    ExpectBoardTrue();
    EXPECT_EQ(IdAt(31), reserve);
    // The board check covers only the eighteen cards on show; this loop also covers the reserves,
    // whose entry must match the preset as well.
    for (size_t index = 0; index < Cards().m_listFMT.size(); ++index) {
        const int id = KZPClubManager::inst().GetPlayerbyIndex(static_cast<int>(index))->Int(Field::ID);
        EXPECT_EQ(static_cast<int>(Cards().m_listFMT[index]), Presets().GetSquadFormation(id));
    }
}

TEST_F(SquadEditor, DeletingThePresetTheListOpenedOnKeepsThePreviewedOne) {
    KZPCtrlManager::inst().GetCtrl(eCtrl::PopupSquad).GetObject().SendMessage("OnClickSquadList");
    Frames(2);
    Tap("btnAdd");
    Frames(2);
    Presets().SetSquadName(1, "Second");
    Tap("btnAdd");
    Frames(2);
    Presets().SetSquadName(2, "Third");
    Tap("btnExitList");
    Frames(2);

    // Opened on the third, looking at the first, the third is deleted.
    Editor().OnClickSquadList();
    Frames(2);
    Tap("squadList/0/lblNumber");
    Frames(2);
    RequireTarget("squadList/2/btnDelete").Require<KZPButtonMessage>().Send();
    Frames(3);
    EXPECT_EQ(KZPGlobal::State().m_squadAllCnt, 2);
    // The deleted preset lies behind the previewed one, so index 0 needs no shift and must not
    // fall back to the preset the list was opened on.
    EXPECT_EQ(KZPGlobal::State().m_squadCurEdit, 0);
    EXPECT_EQ(KZPGlobal::State().m_squadSaved, 0);
    // The label counts from one, so index 0 reads as 1.
    EXPECT_EQ(VisibleText(RequireTarget("lblCurSet")), "1");

    // A name with "/" would split the file.
    Type("squadList/0/inpName", "A/B");
    PressKey(Key::Enter);
    EXPECT_EQ(Presets().GetSquadName(0), "Squad 1");
    Type("squadList/0/inpName", "Cup side");
    PressKey(Key::Enter);
    EXPECT_EQ(Presets().GetSquadName(0), "Cup side");
    EXPECT_EQ(VisibleText(RequireTarget("lblCurSetName")), "Cup side");
}

// Each tab's help plays that tab's tour, whose steps show only on the Squad screen: before a match the editor
// offers none.
TEST_F(SquadEditor, EachTabOffersItsOwnTourOnlyOnTheSquadScreen) {
    for (const auto& [tab, firstStep] : {std::pair{"btnTab1", "eStepSquad1"},
                                         {"btnTab2", "eStepSquadTactice1"},
                                         {"btnTab3", "eStepSquadSetPiece1"}}) {
        Tap(tab);
        Frames(2);
        // The tabs must show exactly one help button between them, or the tap would have no single
        // target.
        ASSERT_EQ(FindTargets("PopupSquad/btnHelp").size(), 1u) << tab;
        Tap("PopupSquad/btnHelp");
        Frames(3);
        EXPECT_TRUE(IsShown(firstStep)) << tab;
        // The tour has to be ended before the next tab can be tapped and its own first step looked
        // for.
        KZPTutorialManager::inst().BaseSkip();
        Frames(2);
    }
    Editor().OnClickExit();
    // Opened again in mode 2, the same three tabs must show no help button.
    Editor().SetPopup(2);
    Frames(2);
    for (const char* tab : {"btnTab1", "btnTab2", "btnTab3"}) {
        Tap(tab);
        Frames(2);
        EXPECT_FALSE(IsShown("PopupSquad/btnHelp")) << tab;
    }
}

} // namespace
} // namespace prxm2
