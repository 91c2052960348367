#pragma once

#include <string>

#include "core/Prelude.h"

namespace prxm2 {

// clang-format off
enum class eTutorialStage {
    Basic, Club, Squad, SquadTactice, SquadSetPiece,
    MatchArcade, MatchAmatch, MatchWorldRaking, MatchNimbraLeague, MatchTournament,
    Player, PlayerSynthesis, PlayerEnchance, PlayerCombine, PlayerExchange, PlayerEXP,
    Matchinfinity, eNum
};
// clang-format on

/// How many steps a stage plays; 0 for a value that is no stage.
int TutorialStepCount(eTutorialStage stage);

/// The name of a step's overlay, which is also the key of its text: "eStepClub4". The step after the last
/// is "eEnd", and any other number gives its digits.
std::string TutorialStepName(eTutorialStage stage, int step);

} // namespace prxm2
