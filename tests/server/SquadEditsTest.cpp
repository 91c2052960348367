/*
 * Saves squads for a club and checks that a valid one is taken over completely and a bad one
 * changes nothing. The fixture sorts the club's cards by slot into a squad and a reserve; each
 * test changes a copy of that squad, sends it with Save and compares the slots read back with
 * Slots. Cards at the training camp are placed there directly in the world, because a saved squad
 * must neither use nor move them.
 */
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Players.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using testing::ElementsAre;

/// A pitch slot that nobody of the squad has.
int FreePitchSlot(const std::vector<int>& slots) {
    // Starts at 1 because slot 0 is the goalkeeper's, and stops at the first gap: with 1, 2 and 4
    // taken it gives 3.
    int slot = 1;
    while (std::ranges::count(slots, slot) > 0)
        ++slot;
    return slot;
}

/// A squad as the editor sends it: the cards of its board in slot order.
struct Squad {
    // Runs parallel to slots: the card ids[i] stands in slots[i], so a change to one list alone
    // moves a card or replaces it.
    std::vector<int> ids;
    std::vector<int> slots;
    int attack = 2;
    int defense = 3;
    std::array<int, 9> roles{};
};

class ServerSquads : public ServerTest {
protected:
    ServerSquads() {
        for (const auto& player : user.Players()) {
            const int slot = player->Int(PlayerField::Formation);
            // Slots below kTrainingSlot are the pitch and the bench; a card at that slot or above
            // counts as reserve here.
            if (slot < kTrainingSlot) {
                squad.ids.push_back(player->Int(PlayerField::ID));
                squad.slots.push_back(slot);
            } else {
                reserve.push_back(player->Int(PlayerField::ID));
            }
        }
    }

    int Save(const Squad& sent) {
        user.RequestSaveSquad(sent.ids, sent.slots, sent.attack, sent.defense, sent.roles);
        return user.Result();
    }

    std::map<int, int> Slots() {
        std::map<int, int> slots;
        for (const auto& player : user.Players())
            slots[player->Int(PlayerField::ID)] = player->Int(PlayerField::Formation);
        return slots;
    }

    void SendToCamp(int playerId) {
        // Changes the slot alone; the card's ID stays in the fixture's reserve list.
        Edit([&](World& world) { SetPlayerField(world, playerId, PlayerField::Formation, kTrainingSlot); });
    }

    Squad squad;
    std::vector<int> reserve;
};

TEST_F(ServerSquads, ASavedSquadTakesItsSlotsTacticsAndRolesAndSendsTheRestToTheReserve) {
    ASSERT_EQ(squad.ids.size(), 18u);
    ASSERT_GE(reserve.size(), 2u);
    const int dropped = squad.ids[5];
    const int atCamp = reserve[1];
    SendToCamp(atCamp);

    Squad sent = squad;
    sent.ids[5] = reserve[0];
    std::swap(sent.ids[0], sent.ids[17]); // two of the squad change places
    // The sender may give a role to a card of the club that is outside the squad, here one at camp
    // and one just dropped. After the swap ids[17] is the card that stood first.
    sent.roles = {atCamp, dropped, sent.ids[3], 0, 0, 0, 0, 0, sent.ids[17]};
    sent.attack = 4;
    sent.defense = 1;
    // The second save starts from the state that the first one left and must end in the same
    // place.
    for (int repeat = 0; repeat < 2; ++repeat) {
        SCOPED_TRACE(repeat);
        ASSERT_EQ(Save(sent), 0);
        std::map<int, int> slots = Slots();
        for (size_t place = 0; place < sent.ids.size(); ++place)
            EXPECT_EQ(slots[sent.ids[place]], sent.slots[place]);
        EXPECT_EQ(slots[dropped], kReserveSlot);
        EXPECT_EQ(slots[atCamp], kTrainingSlot);

        const CClubInfo club = user.Club();
        // Reads two neighbouring fields from Attack on, then nine from Captain on, in the order in
        // which the squad was sent.
        EXPECT_THAT(club.Ints<2>(ClubField::Attack), ElementsAre(4, 1));
        EXPECT_EQ(club.Ints<9>(ClubField::Captain), sent.roles);
    }
}

TEST_F(ServerSquads, ASquadThatWouldSpoilTheClubIsRefusedWhole) {
    int stranger = 0;
    Edit([&](World& world) { stranger = world.db.Int("SELECT ID FROM player WHERE ClubID = 1"); });
    ASSERT_NE(stranger, 0);
    const int atCamp = reserve[0];
    SendToCamp(atCamp);

    // Starts each case from the valid squad and changes one thing, so a refusal has one cause.
    const auto with = [&](const std::function<void(Squad&)>& change) {
        Squad changed = squad;
        change(changed);
        return changed;
    };
    // Slot 32 is the last of the bench. Moving its card to a free pitch slot makes twelve on the
    // pitch, and 33 lies just beyond. Replacing slot 0 by a free pitch slot keeps eleven there,
    // but without a goalkeeper.
    const std::pair<const char*, Squad> bad[] = {
        {"another club's player", with([&](Squad& s) { s.ids[4] = stranger; })},
        {"a player twice", with([&](Squad& s) { s.ids[4] = s.ids[5]; })},
        {"a slot twice", with([&](Squad& s) { s.slots[4] = s.slots[5]; })},
        {"no goalkeeper", with([&](Squad& s) { std::ranges::replace(s.slots, 0, FreePitchSlot(s.slots)); })},
        {"twelve on the pitch",
         with([&](Squad& s) { std::ranges::replace(s.slots, 32, FreePitchSlot(s.slots)); })},
        {"a slot beyond the bench", with([&](Squad& s) { std::ranges::replace(s.slots, 32, 33); })},
        {"a role for a stranger", with([&](Squad& s) { s.roles[2] = stranger; })},
        {"no tactic", with([&](Squad& s) { s.attack = 0; })},
        {"a tactic beyond the styles", with([&](Squad& s) { s.defense = 5; })},
    };
    const std::map<int, int> before = Slots();
    for (const auto& [name, sent] : bad) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Save(sent), Answer::kBadRequest);
    }
    // A card at camp gets a refusal of its own rather than the general bad request.
    EXPECT_EQ(Save(with([&](Squad& s) { s.ids[4] = atCamp; })),
              ResultOf(Refusal::SaveSquad_PlayerInTraining));

    // Goes round Save to send a bare count with no cards behind it.
    user.Call(eKZPMessage::SaveSquad, CallArguments{{"SquadCount", 17}});
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
    // One comparison at the end covers all the refusals above, since any change would still show.
    EXPECT_EQ(Slots(), before);
}

} // namespace
} // namespace prxm2::server
