#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/base/EnumName.h"

namespace prxm2 {

// clang-format off
/// Where a player stands: on the pitch in rows of five from the left, on the bench, or outside the squad.
enum class eKZPFormation {
    GK,
    DF0, DF1, DF2, DF3, DF4,
    DMF0, DMF1, DMF2, DMF3, DMF4,
    MF0, MF1, MF2, MF3, MF4,
    AMF0, AMF1, AMF2, AMF3, AMF4,
    FW0, FW1, FW2, FW3, FW4,
    Sub0, Sub1, Sub2, Sub3, Sub4, Sub5, Sub6,
    Training = 999,
    Reserve = 1000,
};

/// A footballer's natural position.
enum class eKZPPosition { GK, DF, MF, FW };

enum class eKZPRolePos {
    None = -1,
    Captain, Striker, PlayMaker, ThrowerLeft, ThrowerRight,
    FreeKickerLeft, FreeKickerRight, CornerKickerLeft, CornerKickerRight, Num
};
// clang-format on

// Records hold slots as plain numbers.
constexpr int kFirstBenchSlot = static_cast<int>(eKZPFormation::Sub0);
constexpr int kLastBenchSlot = static_cast<int>(eKZPFormation::Sub6);

constexpr bool IsPitchSlot(int slot) {
    return slot < kFirstBenchSlot;
}
constexpr bool IsSquadSlot(int slot) {
    return slot < static_cast<int>(eKZPFormation::Training);
}

/// The player id of each role's holder, by `eKZPRolePos`.
using RoleHolders = std::array<int, Index(eKZPRolePos::Num)>;

/// The five groups of six stats. An engraving or a training camp names a group by its number + 1.
enum class StatGroup { Attack, Defense, Technique, Physical, Goalkeeping, Num };
constexpr size_t kStatGroupCount = Index(StatGroup::Num);
constexpr size_t kStatsPerGroup = 6;
using GroupBonus = std::array<int, kStatGroupCount>;

} // namespace prxm2
