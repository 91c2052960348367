#include "tutorial/TutorialStages.h"

#include "engine/base/EnumName.h"
#include "engine/base/Format.h"

namespace prxm2 {
namespace {

struct Stage {
    std::string_view stepPrefix;
    int stepCount;
};

constexpr std::array<Stage, Index(eTutorialStage::eNum)> kStages{{
    {"eStep", 35},
    {"eStepClub", 6},
    {"eStepSquad", 6},
    {"eStepSquadTactice", 3},
    {"eStepSquadSetPiece", 6},
    {"eStepMatchArcade", 4},
    {"eStepMatchAmatch", 4},
    {"eStepMatchWorldRaking", 6},
    {"eStepMatchNimbraLeague", 6},
    {"eStepMatchWorldTournament", 5},
    {"eStepPlayer", 13},
    {"eStepPlayerSynthesis", 4},
    {"eStepPlayerEnchance", 4},
    {"eStepPlayerCombine", 4},
    {"eStepPlayerExchange", 5},
    {"eStepPlayerEXP", 2},
    {"eStepMatchInfinity", 5},
}};

// The basic stage's names go from "eStep22" straight to "eStep26".
constexpr int kStepsBeforeGap = 22;
constexpr int kGap = 3;

} // namespace

int TutorialStepCount(eTutorialStage stage) {
    return Index(stage) < kStages.size() ? kStages[Index(stage)].stepCount : 0;
}

std::string TutorialStepName(eTutorialStage stage, int step) {
    const int count = TutorialStepCount(stage);
    if (count == 0 || step < 0 || step > count)
        return std::to_string(step);
    if (step == count)
        return "eEnd";
    const bool isBasic = stage == eTutorialStage::Basic;
    if (!isBasic && step == count - 1)
        return "eStepSubEnd";
    const int skipped = isBasic && step >= kStepsBeforeGap ? kGap : 0;
    return Format("{0}{1}", kStages[Index(stage)].stepPrefix, step + 1 + skipped);
}

} // namespace prxm2
