/*
 * Checks the squad presets: how they are read from and written to their file, edited, added and
 * deleted, and how they are matched with the squad the server sends. Most tests work without a
 * server: CardRun supplies the club, ReceivePlayers plays the arrival of a new player list, and
 * the counters in KZPGlobal hold the number of presets, the edited one and the saved one. These
 * counters and the managers are shared state, so a test that needs a fresh start resets them. The
 * last test saves a preset through a real server and waits for it to come back.
 */
#include <gmock/gmock.h>

#include "club/Abilities.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "core/KZPFile.h"
#include "core/KZPGlobal.h"
#include "tests/club/ClubTest.h"
#include "tests/support/CardRun.h"

namespace prxm2 {
namespace {

using Field = eKZPMSGPlayer;
using testing::ElementsAre;
using testing::EndsWith;

// The club has no record, so its file is that of club 0.
constexpr const char* kFile = "Squad0.inl";
constexpr int kReserve = 1000;

class PresetsTest : public testing::Test, public CardRun {
protected:
    // An error reported during a test fails it, even if all its own checks held.
    void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

    static KZPSquadPresets& Presets() { return KZPSquadPresets::inst(); }
    static KZPCardManager& Cards() { return KZPCardManager::inst(); }
    static KZPGlobal::Variables& Counters() { return KZPGlobal::State(); }

    // Reads the map itself, so -1 tells an absent player from one in the reserve.
    // GetSquadFormation would give 1000 for both.
    static int SlotIn(int squad, int playerID) {
        const auto& players = Presets().GetSquadAtList(squad)->m_mPlayer;
        const auto found = players.find(playerID);
        return found != players.end() ? found->second : -1;
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& [number, squad] : Presets().m_lisSquadList)
            names.push_back(squad->m_szName.front());
        return names;
    }

    // A missing file reads as empty text, so a check on its content fails plainly.
    static std::string File() { return KZPFile::Read(kFile).value_or(""); }

    /// As at the start of a run.
    static void ForgetTheRun() {
        // With the counters at zero and bFirstLoad set, the next reading takes the count and the
        // saved marker from the file again.
        Counters() = {};
        Presets().bFirstLoad = true;
    }

    /// The slots that FillClub gives ids 1001 to 1018.
    static int ServerSlot(int playerID) {
        // The eleven starters take slots 0 to 10 and the bench goes on from 26: 1011 gets 10, 1012
        // gets 26 and 1018 gets 32.
        const int index = playerID - 1001;
        return index < 11 ? index : 26 + index - 11;
    }
};

TEST_F(PresetsTest, WithoutAFileThereIsOnePresetThatIsTheServersSquad) {
    EXPECT_FALSE(Presets().ReadSquad());
    EXPECT_TRUE(Presets().bFirstLoad);
    EXPECT_THAT(Names(), ElementsAre("NoneName"));
    for (int id = 1001; id <= 1018; ++id)
        EXPECT_EQ(Presets().GetSquadFormation(id), ServerSlot(id));
    // An id that the club does not have counts as a reserve.
    EXPECT_EQ(Presets().GetSquadFormation(4711), kReserve);
    // Player 1012 sits in slot 26, so the bench belongs to the squad as well.
    EXPECT_TRUE(Presets().IsSqaudPlayer(*KZPClubManager::inst().GetPlayerbyPlayerID(1012)));

    Presets().SaveSquad();
    // A preset has four parts divided by "=": pairs of id and slot, two tactics, nine roles and
    // the name. A "/" ends it, and after the last one come the number of presets and the index of
    // the saved one, here 1 and 0.
    EXPECT_EQ(File(), "1001,0,1002,1,1003,2,1004,3,1005,4,1006,5,1007,6,1008,7,1009,8,1010,9,1011,10,"
                      "1012,26,1013,27,1014,28,1015,29,1016,30,1017,31,1018,32,"
                      "=0,0,=0,0,0,0,0,0,0,0,0,=NoneName/1/0");
}

TEST_F(PresetsTest, AnAddedPresetIsACopyThatTheFileKeepsWithItsName) {
    // These edits come before AddSquad, so that the copy has something of its own to carry over.
    Presets().SetSquadFormation(1011, kReserve);
    Presets().SetSquadTactics(0, 3);
    Presets().SetSquadRolls(0, 1005);
    Presets().AddSquad();
    // Adding also moves both markers to the new preset and writes the file.
    EXPECT_EQ(Counters().m_squadAllCnt, 2);
    EXPECT_EQ(Counters().m_squadSaved, 1);
    EXPECT_EQ(Counters().m_squadCurEdit, 1);
    EXPECT_THAT(Names(), ElementsAre("NoneName", "Untitled 2"));
    EXPECT_THAT(File(), EndsWith("=3,0,=1005,0,0,0,0,0,0,0,0,=Untitled 2/2/1"));

    // The copy is its own: the first preset keeps its slots.
    Presets().SetSquadFormation(1011, 20);
    EXPECT_EQ(SlotIn(0, 1011), kReserve);

    // A name can never end its part of the line early.
    Presets().SetSquadName(0, "Home/Away=1");
    // The server's squad goes into the saved preset, index 1, while the first is the one being
    // edited here. The trip through the file therefore shows both what is kept and what is
    // replaced.
    Counters().m_squadCurEdit = 0;
    Presets().SaveSquad();
    EXPECT_TRUE(Presets().ReadSquad());
    // The characters that divide the file are dropped from the name when it is written.
    EXPECT_THAT(Names(), ElementsAre("HomeAway1", "Untitled 2"));
    EXPECT_EQ(SlotIn(0, 1011), kReserve) << "a reserve is not written, and reads back as one";
    EXPECT_THAT(Presets().GetSquadAtList(0)->m_mTactics, ElementsAre(3, 0));
    EXPECT_EQ(Presets().GetSquadAtList(0)->m_mRole[0], 1005);
    // His slot 20 was set in the copy, but reading puts the server's squad over the saved preset,
    // where he has slot 10.
    EXPECT_EQ(SlotIn(1, 1011), 10) << "the saved preset is the server's";
}

TEST_F(PresetsTest, AFileOfAnEarlierRunMeetsPlayersSoldAndBought) {
    // Three presets with the second one saved. Player 9999 is no longer in the club but still has
    // a slot and a role in the first, and the last name carries a comma.
    KZPFile::Write(kFile, "1001,0,1002,21,9999,5,=2,3,=1002,9999,0,0,0,0,0,0,0,=First/"
                          "1001,0,=1,1,=0,0,0,0,0,0,0,0,0,=Second/"
                          "1005,26,=4,4,=1005,0,0,0,0,0,0,0,0,=Third,more/3/1");
    // The club still names a set-piece taker whom it sold from the reserve.
    KZPClubManager::inst().m_cMyClubInfo->Set(eKZPMSGClubInfo::ThrowerLeft, 9999);
    KZPClubManager::inst().m_cMyClubInfo->Set(eKZPMSGClubInfo::PlayMaker, 1005);
    // The arrival of the list is what triggers the reading. The bought player is a copy of the
    // first with an id that no preset in the file knows.
    ReceivePlayers([](Players& rows) {
        auto bought = std::make_shared<CPlayer>(*rows.front());
        bought->Set(Field::ID, 2000);
        bought->Set(Field::Formation, kReserve);
        rows.push_back(bought);
    });
    EXPECT_EQ(Counters().m_squadAllCnt, 3);
    EXPECT_EQ(Counters().m_squadSaved, 1);
    EXPECT_EQ(Counters().m_squadCurEdit, 1) << "a run starts on the saved preset";
    EXPECT_FALSE(Presets().bFirstLoad);
    // A name ends at its comma, so "Third,more" reads as "Third".
    EXPECT_THAT(Names(), ElementsAre("First", "Second", "Third"));

    const sDataSquadItem& first = *Presets().GetSquadAtList(0);
    // The 18 players of the club and the bought one. Whoever the file does not mention is filled
    // in as a reserve, and the sold one is dropped.
    EXPECT_EQ(first.m_mPlayer.size(), 19u);
    EXPECT_FALSE(first.m_mPlayer.contains(9999));
    EXPECT_EQ(SlotIn(0, 1002), 21);
    EXPECT_EQ(SlotIn(0, 1003), kReserve);
    EXPECT_EQ(SlotIn(0, 2000), kReserve);
    EXPECT_THAT(first.m_mTactics, ElementsAre(2, 3));
    EXPECT_EQ(first.m_mRole[0], 1002);
    EXPECT_EQ(first.m_mRole[1], 0) << "a player who was sold holds no role";

    // The file gives the second preset only player 1001. It is the saved one, though, so the
    // server's squad replaces it and 1003 has slot 2.
    EXPECT_EQ(SlotIn(1, 1003), 2);
    EXPECT_EQ(SlotIn(1, 2000), kReserve);
    // The roles too come from the club's record: 1005 as its playmaker, and 0 in place of the sold
    // thrower.
    EXPECT_THAT(Presets().GetSquadAtList(1)->m_mRole, ElementsAre(0, 0, 1005, 0, 0, 0, 0, 0, 0))
        << "the server would refuse a squad that names him";
    // This preset is not the saved one, so it keeps the slots from the file.
    EXPECT_EQ(SlotIn(2, 1005), 26);
    EXPECT_EQ(SlotIn(2, 1001), kReserve);
    EXPECT_EQ(Presets().GetSquadAtList(2)->m_mTactics[0], 4);
    // An index past the last preset gives an empty one and not a null pointer, so callers can read
    // it without a check.
    EXPECT_EQ(Presets().GetSquadAtList(7)->m_mPlayer.size(), 0u);

    // Later readings leave the count and the marker to the run.
    Counters().m_squadSaved = 2;
    EXPECT_TRUE(Presets().ReadSquad());
    // The third preset is now the saved one, so it shows the server's slot 4 in place of the
    // file's 26.
    EXPECT_EQ(SlotIn(2, 1005), 4);
    // No longer the saved one, the second preset falls back to the file, which does not mention
    // 1003.
    EXPECT_EQ(SlotIn(1, 1003), kReserve);
}

TEST_F(PresetsTest, ALineThatDoesNotReadWholeLeavesThePresetsOfTheClub) {
    constexpr const char* kRoles = "0,0,0,0,0,0,0,0,0,";
    // Only the first preset or the tail varies between the cases. The second preset is sound
    // throughout, so a refusal can only come from the part that was damaged.
    const auto line = [&](std::string first, std::string tail = "/2/1") {
        return first + "/1001,3,=1,2,=" + kRoles + "=B" + tail;
    };
    // The undamaged line has to read first. If the pattern itself were wrong, every case below
    // would be refused for that reason and prove nothing.
    KZPFile::Write(kFile, line(std::string("1001,0,=1,2,=") + kRoles + "=A"));
    ForgetTheRun();
    ASSERT_TRUE(Presets().ReadSquad());

    // Each line breaks one rule: slots end at 32, so 33 is too high, and with two presets the
    // marker may be 0 or 1 but not 2.
    const std::pair<const char*, std::string> cases[] = {
        {"a slot that is not a number", line(std::string("1001,x,=1,2,=") + kRoles + "=A")},
        {"a pair cut short", line(std::string("1001,=1,2,=") + kRoles + "=A")},
        {"no comma at the end", line(std::string("1001,0=1,2,=") + kRoles + "=A")},
        {"a slot beyond the bench", line(std::string("1001,33,=1,2,=") + kRoles + "=A")},
        {"a slot taken twice", line(std::string("1001,0,1002,0,=1,2,=") + kRoles + "=A")},
        {"a player twice", line(std::string("1001,0,1001,4,=1,2,=") + kRoles + "=A")},
        {"one tactic", line(std::string("1001,0,=1,=") + kRoles + "=A")},
        {"eight roles", line("1001,0,=1,2,=0,0,0,0,0,0,0,0,=A")},
        {"no name", line(std::string("1001,0,=1,2,=") + kRoles)},
        {"fewer presets than counted", line(std::string("1001,0,=1,2,=") + kRoles + "=A", "/3/1")},
        {"a marker beyond them", line(std::string("1001,0,=1,2,=") + kRoles + "=A", "/2/2")},
        {"no marker", line(std::string("1001,0,=1,2,=") + kRoles + "=A", "/2/")},
        {"no preset", "0/0"},
        {"ten presets", std::string(10, '/') + "10/0"},
    };
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        KZPFile::Write(kFile, damaged);
        // The sound line has already ended the first load and set the counters, so each case has
        // to begin like a new run.
        ForgetTheRun();
        EXPECT_FALSE(Presets().ReadSquad());
        // One damaged part discards the whole line, including the sound second preset. What
        // remains is a single preset with the server's squad.
        EXPECT_THAT(Names(), ElementsAre("NoneName"));
        EXPECT_EQ(Presets().GetSquadFormation(1012), 26);
        // A refused file does not count as the first load.
        EXPECT_TRUE(Presets().bFirstLoad);
        EXPECT_EQ(Counters().m_squadCurEdit, 0);
    }
}

TEST_F(PresetsTest, AddingAndDeletingKeepTheNumbersWithoutGapsAndTheEditedPreset) {
    // There is one preset to begin with, so eight calls reach nine and the last must change
    // nothing.
    for (int added = 0; added < 9; ++added)
        Presets().AddSquad();
    EXPECT_EQ(Counters().m_squadAllCnt, 9) << "no more than nine";
    EXPECT_EQ(Names().back(), "Untitled 9");

    const auto deleting = [&](int index) {
        Presets().DeleteSquad(index);
        return std::tuple(Counters().m_squadAllCnt, Counters().m_squadCurEdit, Counters().m_squadSaved);
    };
    // Deleting from the end leaves the lower indexes as they are. NoneName, Untitled 2 and
    // Untitled 3 remain.
    for (int index = 8; index > 2; --index)
        Presets().DeleteSquad(index);
    Counters().m_squadCurEdit = 2;
    // With the first gone the others move down by one, so the edited index goes from 2 to 1 and
    // still means Untitled 3. The saved marker ends on the same preset.
    EXPECT_EQ(deleting(0), std::tuple(2, 1, 1));
    EXPECT_THAT(Names(), ElementsAre("Untitled 2", "Untitled 3"));
    EXPECT_THAT(File(), EndsWith("=Untitled 3/2/1"));
    EXPECT_EQ(Presets().GetSquadName(Counters().m_squadCurEdit), "Untitled 3");

    Presets().AddSquad();
    Counters().m_squadCurEdit = 0;
    EXPECT_EQ(deleting(2), std::tuple(2, 0, 0)) << "one after the edited";
    EXPECT_EQ(deleting(0), std::tuple(1, 0, 0)) << "the edited one itself";
    EXPECT_THAT(Names(), ElementsAre("Untitled 3"));
    // The last preset cannot be deleted, and the index 5 in the next check lies past the end; both
    // calls change nothing.
    EXPECT_EQ(deleting(0), std::tuple(1, 0, 0)) << "the only one";
    EXPECT_EQ(deleting(5), std::tuple(1, 0, 0));
}

TEST_F(PresetsTest, UnsavedEditsOutliveANewPlayerListThatOnlyAddsAndDrops) {
    Presets().AddSquad();
    // As the editor swaps two players: in the slot list and in the preset.
    Cards().SwapFMT(1, 11);
    // Player 1002 is at index 1 and 1012 at index 11 of the club, so these two lines repeat the
    // swap of the slot list. Both places must change together, as the last check of this part
    // compares them.
    Presets().SetSquadFormation(1002, 26);
    Presets().SetSquadFormation(1012, 1);
    Presets().SetSquadTactics(0, 4);
    Presets().SetSquadRolls(0, 1003);
    // This player leaves with the next list, and his role has to go with him.
    Presets().SetSquadRolls(1, 1017);
    Presets().SetSquadName(1, "Mine");
    Presets().SetSquadName(0, "Other");

    ReceivePlayers([](Players& rows) {
        rows[4]->Set(Field::Name, "Renamed");
        // Index 16 is player 1017. He comes after both swapped players, so their indexes in the
        // slot list stay valid.
        rows.erase(rows.begin() + 16);
        auto bought = std::make_shared<CPlayer>(*rows.front());
        bought->Set(Field::ID, 2000);
        bought->Set(Field::Formation, kReserve);
        rows.push_back(bought);
    });
    EXPECT_EQ(Counters().m_squadCurEdit, 1);
    EXPECT_EQ(Presets().GetSquadFormation(1002), 26);
    EXPECT_EQ(Presets().GetSquadFormation(1012), 1);
    EXPECT_EQ(Presets().GetSquadFormation(2000), kReserve);
    EXPECT_FALSE(Presets().GetSquadAtList(1)->m_mPlayer.contains(1017));
    EXPECT_EQ(Presets().GetSquadTactics(0), 4);
    EXPECT_EQ(Presets().GetSquadRolls(0), 1003);
    EXPECT_EQ(Presets().GetSquadRolls(1), 0) << "he has left";
    EXPECT_EQ(Presets().GetSquadName(1), "Mine");
    EXPECT_EQ(Presets().GetSquadName(0), "Other") << "a preset renamed beside the edited one";
    EXPECT_EQ(Cards().m_listFMT[1], eKZPFormation::Sub0) << "the slot list agrees";

    // Once the edits are saved or dropped, the saved preset is the server's again.
    Cards().m_bChangedLineup = false;
    // An unchanged list is enough to have the presets read again.
    ReceivePlayers([](Players&) {});
    EXPECT_EQ(Presets().GetSquadFormation(1002), 1);
    // The new name was never written, so the one in the file returns.
    EXPECT_EQ(Presets().GetSquadName(1), "Untitled 2");
}

TEST_F(PresetsTest, TheServersAcceptanceMovesTheMarkerAndTheFile) {
    Presets().AddSquad();
    Counters().m_squadCurEdit = 0;
    // The marker moves to the accepted preset and the file is written at once, so its tail changes
    // from "/2/1" to "/2/0".
    Presets().OnSquadSaved(0);
    EXPECT_EQ(Counters().m_squadSaved, 0);
    EXPECT_THAT(File(), EndsWith("/2/0"));
    // There is no preset 5, so the marker stays where it was.
    Presets().OnSquadSaved(5);
    EXPECT_EQ(Counters().m_squadSaved, 0);

    const std::string kept = File();
    // Without presets a write would replace the user's file with an empty one, so the call must
    // leave it alone.
    Presets().m_lisSquadList.clear();
    Presets().OnSquadSaved(0);
    EXPECT_EQ(File(), kept) << "no presets yet";
}

TEST_F(PresetsTest, OnlyTheLeadersFollowTwoCardsThatChangePlaces) {
    // A card is bound by its index in the club, so 0 stands for player 1001 and 1 for 1002.
    const auto card = [&](int index) -> KZPCtrlCard& {
        auto& made = Load(R"(<Include file="club/cards/slot.xml"/>)").Require<KZPCtrlCard>();
        made.SetPlayerData(index, nullptr, nullptr);
        return made;
    };
    KZPCtrlCard& src = card(0);
    KZPCtrlCard& dest = card(1);
    struct Case {
        const char* name;
        int srcSlot;
        int destSlot;
        RoleHolders after; ///< captain src, striker dest, playmaker another, the rest src
    };
    constexpr int s = 1001;
    constexpr int d = 1002;
    constexpr int o = 1003;
    // Coming in from the reserve, src takes over the striker's role. Two starters keep their
    // roles, and where the bench is involved, captain and striker change hands. The remaining
    // roles stay with src even when he goes to the bench.
    const Case cases[] = {
        {"in from the reserve", 1000, 5, {s, s, o, s, s, s, s, s, s}},
        {"on the pitch", 3, 5, {s, d, o, s, s, s, s, s, s}},
        {"pitch and bench", 3, 27, {d, s, o, s, s, s, s, s, s}},
        {"bench and pitch", 26, 3, {d, s, o, s, s, s, s, s, s}},
        {"on the bench", 26, 27, {d, s, o, s, s, s, s, s, s}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Cards().m_listFMT[0] = static_cast<eKZPFormation>(test.srcSlot);
        Cards().m_listFMT[1] = static_cast<eKZPFormation>(test.destSlot);
        const RoleHolders before{s, d, o, s, s, s, s, s, s};
        // The case before has moved some roles, so all nine are set anew.
        for (int role = 0; role < 9; ++role)
            Presets().SetSquadRolls(role, before[role]);
        Presets().ChangeRolePos(src, dest);
        EXPECT_EQ(Presets().GetSquadAtList(0)->m_mRole, std::vector(test.after.begin(), test.after.end()));
    }
}

TEST_F(PresetsTest, ACardInAnyPresetIsMarkedInTheReserve) {
    Presets().AddSquad();
    // This edits the added copy only, so the first preset still has him in his slot.
    Presets().SetSquadFormation(1005, kReserve);
    auto& card = Load(R"(<Include file="club/cards/detail.xml"/>)").Require<KZPCtrlCard>();
    // A copy, so that the changed slot does not reach the club's own record.
    CPlayer player = *KZPClubManager::inst().GetPlayerbyPlayerID(1005);
    player.Set(Field::Formation, kReserve);
    card.SetPlayerData(player, false);
    EXPECT_TRUE(card.m_bSubLineup) << "he is still in the first preset";
    EXPECT_THAT(card.m_lblState->Text(), EndsWith("*"));
    // With the first preset goes the only one that had him in a slot. The mark is worked out when
    // the card gets its data, so it has to be set again to show the change.
    Presets().DeleteSquad(0);
    card.SetPlayerData(player, false);
    EXPECT_FALSE(card.m_bSubLineup);
}

} // namespace
} // namespace prxm2

namespace prxm2 {
namespace {

using SavedPresets = ClubTest;

/// The first player of the club at that slot of the edited preset.
int PlayerAt(int slot) {
    for (const auto& player : *KZPClubManager::inst().m_cMyPlayerList) {
        const int id = player->Int(eKZPMSGPlayer::ID);
        if (KZPSquadPresets::inst().GetSquadFormation(id) == slot)
            return id;
    }
    // 0 is no player's id, so callers can take it to mean an empty slot.
    return 0;
}

TEST_F(SavedPresets, ASquadSavedFromAPresetComesBackAsTheServersSquad) {
    SignIn();
    KZPSquadPresets& presets = KZPSquadPresets::inst();
    // One player from the last bench slot and one from the reserve change places, so the server
    // must take in a new man and let another go.
    const int benched = PlayerAt(32);
    const int called = PlayerAt(1000);
    ASSERT_NE(benched, 0);
    ASSERT_NE(called, 0);
    presets.AddSquad();
    presets.SetSquadFormation(benched, 1000);
    presets.SetSquadFormation(called, 32);
    presets.SetSquadRolls(Index(eKZPRolePos::ThrowerLeft), called);
    // The flag keeps the server's squad from being put over the edits if a player list arrives
    // before they are sent.
    KZPCardManager::inst().m_bChangedLineup = true;

    // As the editor posts its board, in slot order.
    std::vector<int> ids;
    std::vector<int> slots;
    for (int slot = 0; slot <= 32; ++slot) {
        // Slots without a player give 0 and are skipped, so both lists stay equally long and match
        // by position.
        if (const int id = PlayerAt(slot)) {
            ids.push_back(id);
            slots.push_back(slot);
        }
    }
    // Eleven starters and seven on the bench.
    ASSERT_EQ(ids.size(), 18u);
    const auto& roles = presets.GetSquadAtList(KZPGlobal::State().m_squadCurEdit)->m_mRole;
    web.RequestSaveSquad(ids, slots, presets.GetSquadTactics(0), presets.GetSquadTactics(1), roles);
    // Lowered once the squad is sent, so that the answering list may fill the saved preset again.
    // The checks below then read the server's squad and not the leftover edits.
    KZPCardManager::inst().m_bChangedLineup = false;
    ASSERT_TRUE(
        RunUntil([&] { return club.GetPlayerbyPlayerID(called)->Int(eKZPMSGPlayer::Formation) == 32; }));
    presets.OnSquadSaved(1);

    EXPECT_EQ(presets.GetSquadFormation(called), 32);
    EXPECT_EQ(presets.GetSquadFormation(benched), 1000);
    EXPECT_EQ(presets.GetSquadRolls(Index(eKZPRolePos::ThrowerLeft)), called);
    // The swap was made in the copy alone.
    EXPECT_EQ(presets.GetSquadAtList(0)->m_mPlayer.at(benched), 32) << "the first preset is as it was";
    // The file is named after the club's id, which is a real one here.
    EXPECT_THAT(KZPFile::Read(Format("Squad{0}.inl", club.GetClubINT(eKZPMSGClubInfo::ID))).value_or(""),
                EndsWith("/2/1"));
}

} // namespace
} // namespace prxm2
