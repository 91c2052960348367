#pragma once

#include "live/marshalling/KZPLiveMarshalling.h"

namespace prxm2 {

/// The formation slots of the eleven starters.
using Slots = std::array<int, 11>;

/// The twelve line-ups that the game's own sides use. The first is 4-4-2.
extern const std::array<Slots, 12> kLineUps;

/// A side for the match engine whose players all have the same abilities and the default instructions.
/// Player k has licence 100 + k, and nobody holds a role.
struct TestSide {
    explicit TestSide(int ability = 75, const Slots& slots = kLineUps[0]);

    /// Gives every player the same value for one instruction.
    TestSide& Instruct(ePlayerInstruction instruction, int value);
    /// Sets the team styles, and the instructions that go with them.
    TestSide& Styles(int attack, int defense);
    void HandOver(int team) const;

    KZP_TACTICS tactics;
    std::array<KZP_PLAYER, kPlayersPerSide> players;
};

/// Hands both sides over and creates a seeded match.
void StartMatch(const TestSide& home, const TestSide& away, int seed);

} // namespace prxm2
