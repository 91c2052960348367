/*
 * Builds uniform sides for the match engine and starts seeded matches between them. The
 * constructor fills in players and tactics, Instruct and Styles change the tactics and can be
 * chained, and HandOver passes the result on under a team number. StartMatch hands over both sides
 * before it creates the game.
 */
#include "tests/support/TestSide.h"

#include <algorithm>
#include <cstdlib>

namespace prxm2 {

// Slot 0 stands apart; the others count through a grid five wide, as the TestSide constructor
// turns them into positions.
const std::array<Slots, 12> kLineUps{{
    {0, 1, 2, 4, 5, 11, 12, 14, 15, 22, 24},
    {0, 1, 2, 4, 5, 12, 14, 16, 22, 24, 20},
    {0, 1, 2, 4, 5, 12, 13, 14, 22, 23, 24},
    {0, 1, 2, 3, 4, 5, 12, 13, 14, 22, 24},
    {0, 2, 3, 4, 16, 12, 14, 20, 22, 23, 24},
    {0, 2, 3, 4, 16, 7, 18, 9, 20, 22, 24},
    {0, 1, 2, 4, 5, 16, 12, 8, 14, 20, 23},
    {0, 1, 2, 3, 4, 5, 16, 12, 14, 20, 23},
    {0, 1, 2, 4, 5, 11, 13, 15, 18, 22, 24},
    {0, 1, 2, 4, 5, 12, 14, 16, 18, 20, 23},
    {0, 2, 3, 4, 7, 8, 9, 16, 20, 22, 24},
    {0, 2, 4, 6, 8, 10, 13, 16, 20, 22, 24},
}};

TestSide::TestSide(int ability, const Slots& slots) {
    constexpr std::string_view kDefaultInstructions = "332522345233121321";
    for (int k = 0; k < kPlayersPerSide; ++k) {
        players[k].iLicenseID = 100 + k;
        players[k].iHeight = 180;
        players[k].aiAbility.fill(ability);

        STRUCT_PLAYER_INSTRUCTION& orders = tactics.krgPlayer[k];
        // Players after the eleven starters have no entry in the line-up and get slot 0.
        const int slot = k < std::ssize(slots) ? slots[k] : 0;
        // Slots from 1 on fill rows of five, starting at y 4 and going down to 0: slot 1 is {0,
        // 4}, slot 12 is {1, 2} and slot 24 is {3, 0}.
        orders.kPosition =
            slot == 0 ? STRUCT_POSITION{2, 5} : STRUCT_POSITION{(slot - 1) % 5, 4 - (slot - 1) / 5};
        // One row on towards y 0, and no further: from {1, 2} to {1, 1}, while {3, 0} stays.
        orders.kOverlap = {orders.kPosition.byX, std::max(0, orders.kPosition.byY - 1)};
        // Each digit is the value of the instruction at its own index, so the first is 3 and the
        // fourth 5.
        std::ranges::transform(kDefaultInstructions, orders.byrgPersonalInstruction.begin(),
                               [](char digit) { return digit - '0'; });
    }
}

TestSide& TestSide::Instruct(ePlayerInstruction instruction, int value) {
    for (STRUCT_PLAYER_INSTRUCTION& orders : tactics.krgPlayer)
        orders.byrgPersonalInstruction[static_cast<size_t>(instruction)] = value;
    return *this;
}

TestSide& TestSide::Styles(int attack, int defense) {
    using enum ePlayerInstruction;
    // One row for each attack style, which must be 1 to 4. Styles(3, 2) sets CrossFrom 1, CrossTo
    // 2, CounterAttack 1, AttackDirection 4 and DefenseType 1.
    constexpr int kByAttackStyle[4][4] = {{3, 4, 2, 5}, {3, 3, 2, 3}, {1, 2, 1, 4}, {2, 4, 1, 5}};
    const auto& [from, to, counter, direction] = kByAttackStyle[attack - 1];
    tactics.iAttackStyle = attack;
    tactics.iDefenseStyle = defense;
    Instruct(CrossFrom, from).Instruct(CrossTo, to).Instruct(CounterAttack, counter);
    return Instruct(AttackDirection, direction).Instruct(DefenseType, defense == 2 ? 1 : 2);
}

void TestSide::HandOver(int team) const {
    KZPLiveMarshalling::Interface_SetClubData(team, {});
    KZPLiveMarshalling::Interface_SetArticlesData(team, tactics);
    for (const KZP_PLAYER& player : players)
        KZPLiveMarshalling::Interface_SetPRData(team, player);
}

void StartMatch(const TestSide& home, const TestSide& away, int seed) {
    home.HandOver(0);
    away.HandOver(1);
    // The seed is in the environment only while the game is created, so it does not carry over to
    // games made later in the same process.
    setenv("KESTROVA_SEED", std::to_string(seed).c_str(), 1);
    KZPLiveMarshalling::Interface_CreateFootballGame();
    unsetenv("KESTROVA_SEED");
}

} // namespace prxm2
