#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/base/Unicode.h"
#include "live/marshalling/EngineEnums.h"

/// The records that cross the match engine's binary interface. Their layout is fixed.
namespace prxm2 {

/// A player's index is side x 18 + his position in the side's list, whose first 11 are the starters.
inline constexpr int kPlayersPerSide = 18;

/// A zero-padded UTF-16 buffer of N units. A longer text is cut to N - 1 units.
template <size_t N>
struct FixedText {
    FixedText() = default;
    FixedText& operator=(std::string_view text) {
        units = {};
        ToUtf16(text).copy(units.data(), N - 1);
        return *this;
    }

    std::array<char16_t, N> units{};
};

struct KZP_PLAYER {
    int32_t iLicenseID = 0;
    int32_t iHeight = 0;
    int32_t iCondition = 0; ///< in percent, -20 to +20
    eFMT16Type iPosition{};
    int32_t iFormation = 0;
    std::array<int32_t, 30> aiAbility{}; ///< by `eAbility`, each 1-100
    FixedText<16> szPlayerName;
};

struct KZP_CLUB {
    FixedText<32> szClubName;
    int32_t iClubID = 0;
};

struct STRUCT_POSITION {
    int32_t byX = 0; ///< an `eFmtHorizon`
    int32_t byY = 0; ///< an `eFmtVertical`
};

/// The role holders, by licence id. A role that nobody holds carries 0.
struct STRUCT_SET_PIECE {
    std::array<int32_t, 6> irgTeamSetpiece{};
    int32_t iCaptain = 0;
    int32_t iPlayMaker = 0;
    int32_t iTargeter = 0;
    int32_t iThrowerLeft = 0;
    int32_t iThrowerRight = 0;
    int32_t iCornerKickerLeft = 0;
    int32_t iCornerKickerRight = 0;
    int32_t iFreeKickerLeft = 0;
    int32_t iFreeKickerRight = 0;
};

struct STRUCT_PLAYER_INSTRUCTION {
    STRUCT_POSITION kPosition;
    STRUCT_POSITION kOverlap;                          ///< the cell he pushes up into
    std::array<int32_t, 18> byrgPersonalInstruction{}; ///< by `ePlayerInstruction`
    std::array<int32_t, 6> byrgPersonalSetPiece{};     ///< by `ePersonalSetPiece`
    int32_t unique = -1;
};

struct KZP_TACTICS {
    int32_t iAttackStyle = 0;
    int32_t iDefenseStyle = 0;
    STRUCT_SET_PIECE kSetPiece;
    std::array<STRUCT_PLAYER_INSTRUCTION, kPlayersPerSide> krgPlayer;
};

struct sPlayerData {
    glm::vec3 kPos{};
    glm::vec3 kVal{};       ///< velocity
    glm::vec4 kQuternion{}; ///< facing, as x, y, z, w
    glm::vec3 kTargetPos{};
    int32_t iTeam = 0;
    eAnimMoveType eAnimMove{};
    float fAnimMoveParam1 = 0;
    float fAnimMoveParam2 = 0;
    eAnimStateType eAnimState{};
    float fAnimStateParam1 = 0;
    float fAnimStateParam2 = 0;
    int32_t iAnimParamEx = 0;
    eAIStrategy eAiStrategy{};
    float playerPoint = 0; ///< the match rating, in the final record
};

struct sBallData {
    glm::vec3 kPos{};
    glm::vec3 kVal{};
    float fRot = 0;
    glm::vec4 kQuternion{};
};

struct sGameState {
    /// One number a side. The order is the reverse of `eTeam`.
    using PerSide = std::array<int32_t, 2>;
    static constexpr size_t kAway = 0;
    static constexpr size_t kHome = 1;

    bool operator==(const sGameState&) const = default;

    int32_t bSecondHalf = 0;
    int32_t bGameOver = 0;
    int32_t iBallPlayer = 0;
    int32_t iSec = 0;
    int32_t iMin = 0;
    ePlayState ePlayMode{};
    ePlayState eLastPlayMode{};
    eNotiFoulKind eFoulType{};
    PerSide iScore{};
    PerSide iShootCount{};
    PerSide iShootOnTarget{};
    PerSide iFoulCount{};
    PerSide iPassAll{};
    PerSide iPassSuccess{};
    PerSide iPassRate{};
    PerSide iPossetion{};
    PerSide iCornerKicks{};
    PerSide iFreeKicks{};
    PerSide iPenaltyKicks{};
    PerSide iTacklesAll{};
    PerSide iTacklesSuccess{};
    PerSide iTacklesRate{};
    PerSide iIntercepting{};
    int32_t mainPlayerIndex = 0;   ///< the scorer of the last goal
    int32_t assistPlayerIndex = 0; ///< -1 for none
    int32_t iCelemonyType = 0;
};

struct sDebugData {};

/// A record that is not trivially copyable would be passed by address, not as the engine expects it.
template <typename Record>
consteval bool IsPlainRecord(size_t size) {
    return sizeof(Record) == size && std::is_trivially_copyable_v<Record> &&
           std::is_standard_layout_v<Record>;
}

static_assert(IsPlainRecord<KZP_PLAYER>(172) && offsetof(KZP_PLAYER, szPlayerName) == 140);
static_assert(IsPlainRecord<KZP_CLUB>(68) && offsetof(KZP_CLUB, iClubID) == 64);
static_assert(IsPlainRecord<STRUCT_POSITION>(8));
static_assert(IsPlainRecord<STRUCT_SET_PIECE>(60));
static_assert(IsPlainRecord<STRUCT_PLAYER_INSTRUCTION>(116));
static_assert(IsPlainRecord<KZP_TACTICS>(2156) && offsetof(KZP_TACTICS, krgPlayer) == 68);
static_assert(IsPlainRecord<sPlayerData>(92) && offsetof(sPlayerData, eAnimMove) == 56);
static_assert(IsPlainRecord<sBallData>(44));
static_assert(IsPlainRecord<sGameState>(164) && offsetof(sGameState, mainPlayerIndex) == 152);

} // namespace prxm2
