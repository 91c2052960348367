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

// The steps of each stage, in the order in which they are played. Each stage but the basic one closes with
// the shared step "eStepSubEnd"; `eEnd` is the count of steps.
// clang-format off
enum class eTutorialStepBasic {
    eStep1, eStep2, eStep3, eStep4, eStep5, eStep6, eStep7, eStep8, eStep9, eStep10, eStep11, eStep12,
    eStep13, eStep14, eStep15, eStep16, eStep17, eStep18, eStep19, eStep20, eStep21, eStep22,
    eStep26, eStep27, eStep28, eStep29, eStep30, eStep31, eStep32, eStep33, eStep34, eStep35, eStep36,
    eStep37, eStep38, eEnd
};
enum class eTutorialStepClub { eStepClub1, eStepClub2, eStepClub3, eStepClub4, eStepClub5, eStepSubEnd, eEnd };
enum class eTutorialStepSquad { eStepSquad1, eStepSquad2, eStepSquad3, eStepSquad4, eStepSquad5, eStepSubEnd, eEnd };
enum class eTutorialStepSquadTactice { eStepSquadTactice1, eStepSquadTactice2, eStepSubEnd, eEnd };
enum class eTutorialStepSquadSetPiece {
    eStepSquadSetPiece1, eStepSquadSetPiece2, eStepSquadSetPiece3, eStepSquadSetPiece4, eStepSquadSetPiece5,
    eStepSubEnd, eEnd
};
enum class eTutorialStepMatchArcade { eStepMatchArcade1, eStepMatchArcade2, eStepMatchArcade3, eStepSubEnd, eEnd };
enum class eTutorialStepMatchAmatch { eStepMatchAmatch1, eStepMatchAmatch2, eStepMatchAmatch3, eStepSubEnd, eEnd };
enum class eTutorialStepMatchWorldRaking {
    eStepMatchWorldRaking1, eStepMatchWorldRaking2, eStepMatchWorldRaking3, eStepMatchWorldRaking4,
    eStepMatchWorldRaking5, eStepSubEnd, eEnd
};
enum class eTutorialStepMatchNimbraLeague {
    eStepMatchNimbraLeague1, eStepMatchNimbraLeague2, eStepMatchNimbraLeague3, eStepMatchNimbraLeague4,
    eStepMatchNimbraLeague5, eStepSubEnd, eEnd
};
enum class eTutorialStepMatchTournament {
    eStepMatchWorldTournament1, eStepMatchWorldTournament2, eStepMatchWorldTournament3,
    eStepMatchWorldTournament4, eStepSubEnd, eEnd
};
enum class eTutorialStepPlayer {
    eStepPlayer1, eStepPlayer2, eStepPlayer3, eStepPlayer4, eStepPlayer5, eStepPlayer6, eStepPlayer7,
    eStepPlayer8, eStepPlayer9, eStepPlayer10, eStepPlayer11, eStepPlayer12, eStepSubEnd, eEnd
};
enum class eTutorialStepPlayerSynthesis {
    eStepPlayerSynthesis1, eStepPlayerSynthesis2, eStepPlayerSynthesis3, eStepSubEnd, eEnd
};
enum class eTutorialStepPlayerEnchance {
    eStepPlayerEnchance1, eStepPlayerEnchance2, eStepPlayerEnchance3, eStepSubEnd, eEnd
};
enum class eTutorialStepPlayerCombine { eStepPlayerCombine1, eStepPlayerCombine2, eStepPlayerCombine3, eStepSubEnd, eEnd };
enum class eTutorialStepPlayerExchange {
    eStepPlayerExchange1, eStepPlayerExchange2, eStepPlayerExchange3, eStepPlayerExchange4, eStepSubEnd, eEnd
};
enum class eTutorialStepPlayerEXP { eStepPlayerEXP1, eStepSubEnd, eEnd };
enum class eTutorialStepMatchInfinity {
    eStepMatchInfinity1, eStepMatchInfinity2, eStepMatchInfinity3, eStepMatchInfinity4, eStepSubEnd, eEnd
};
// clang-format on

/// How many steps a stage plays; 0 for a value that is no stage.
int TutorialStepCount(eTutorialStage stage);

/// The name of a step's overlay, which is also the key of its text: the member of the stage's step
/// enumeration, as "eStepClub4". A number that is no member gives its digits.
std::string TutorialStepName(eTutorialStage stage, int step);

} // namespace prxm2
