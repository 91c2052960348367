/*
 * Answers how many steps a stage has and what each is called, from one constant table indexed by
 * stage. Every row is built from a stage's step enumeration, so adding a step there updates both
 * answers.
 */
#include "tutorial/TutorialStages.h"

#include <array>

#include "engine/base/EnumName.h"

namespace prxm2 {
namespace {

struct Stage {
    int stepCount;
    std::string (*stepName)(int step);
};

template <typename Steps>
std::string StepName(int step) {
    // A number with no member, such as 9 in eTutorialStepClub, finds an empty name and becomes
    // "9".
    const std::string_view name = EnumName(static_cast<Steps>(step));
    return name.empty() ? std::to_string(step) : std::string(name);
}

template <typename Steps>
constexpr Stage StageOf() {
    // Members count from 0 and eEnd stands last, so its value is the count: eTutorialStepPlayerEXP
    // has two steps and its eEnd is 2.
    return {static_cast<int>(Steps::eEnd), &StepName<Steps>};
}

// Rows must follow the order of eTutorialStage, because lookups go by index alone. A row left out
// still compiles, and leaves the last stage with a count of 0 and a null stepName.
constexpr std::array<Stage, Index(eTutorialStage::eNum)> kStages{
    StageOf<eTutorialStepBasic>(),
    StageOf<eTutorialStepClub>(),
    StageOf<eTutorialStepSquad>(),
    StageOf<eTutorialStepSquadTactice>(),
    StageOf<eTutorialStepSquadSetPiece>(),
    StageOf<eTutorialStepMatchArcade>(),
    StageOf<eTutorialStepMatchAmatch>(),
    StageOf<eTutorialStepMatchWorldRaking>(),
    StageOf<eTutorialStepMatchNimbraLeague>(),
    StageOf<eTutorialStepMatchTournament>(),
    StageOf<eTutorialStepPlayer>(),
    StageOf<eTutorialStepPlayerSynthesis>(),
    StageOf<eTutorialStepPlayerEnchance>(),
    StageOf<eTutorialStepPlayerCombine>(),
    StageOf<eTutorialStepPlayerExchange>(),
    StageOf<eTutorialStepPlayerEXP>(),
    StageOf<eTutorialStepMatchInfinity>(),
};

} // namespace

int TutorialStepCount(eTutorialStage stage) {
    return Index(stage) < kStages.size() ? kStages[Index(stage)].stepCount : 0;
}

std::string TutorialStepName(eTutorialStage stage, int step) {
    return Index(stage) < kStages.size() ? kStages[Index(stage)].stepName(step) : std::to_string(step);
}

} // namespace prxm2
