/*
 * Fixes the numbers by which the game and the match engine name teams, animations, positions,
 * abilities, tactics and play states. The enums are 32 bits wide, like the integer fields of the
 * engine's records. Some of them also index arrays in those records, so the order of their values
 * matters as much as the count. Moving a value changes its meaning on one side of the interface
 * only, and the compiler notices just what the assertions at the end cover.
 */
#pragma once

#include <cstdint>

#include "core/Prelude.h"

/// The value sets of the match engine's records. The numbers belong to its binary interface.
namespace prxm2 {

// clang-format off
enum class eTeam : int32_t { Home, Away };

// A player's record carries a move type and a state type side by side. Apart from 0 the two enums
// share no number: 9000 can only be a state, 10000 only a move.
enum class eAnimMoveType : int32_t {
    IDLE = 0, IDLE_DEFENCE = 1, MOVE_SIDE = 1000, MOVE_BACK = 2000, MOVE_DRIBBLE = 3000,
    GK_IDLE = 10000, GK_IDLE_DANGER = 10100, GK_IDLE_BALL = 10200,
};

enum class eAnimStateType : int32_t {
    NOTTING = 0, KICK = 5000, TRAPPING = 6000, THROW = 7000, HEADING = 8000, TACKLE = 9000,
    GK_PUNCH = 11000, GK_CATCH = 12000, GK_CATCH_MOVE = 12500, GK_TACKLE = 13000, GK_GOAL = 14000,
};

/// Carried in `sPlayerData::fAnimStateParam1` during a KICK.
enum class eAnimKick : int32_t {
    // The field that carries these is a float, which holds whole numbers of this size exactly, so
    // 80020 arrives unchanged and can be cast back.
    INSTEPKICK01 = 50000, TOEKICK01 = 50100, OUTSIDEKICK01 = 50200, OUTSIDEKICK02 = 50210,
    INSIDEKICK01 = 50300, INSIDEKICK02 = 50310, INFRONTKICK01 = 50400, INFRONTKICK02 = 50410,
    INSIDEPASS01 = 60000, INSIDEPASS02 = 60010, OUTSIDEPASS01 = 60100, OUTSIDEPASS02 = 60110,
    INSTEPPASS01 = 60200, INTERCEPT = 60300,
    KICKOFF1 = 70000, KICKOFF2 = 70010,
    SETPIECEKICK_FAST = 80000, SETPIECEKICK_NORMAL = 80010, SETPIECEKICK_SLOW = 80020,
};

// NONE is 3, not 0, so a zeroed sGameState reads as TACKLE.
enum class eNotiFoulKind : int32_t { TACKLE, COLLISION, OFFSIDE, NONE };

// The outfield values run in threes ending in C, L and R, which makes DML 3 x 3 + 1 = 10. GK
// closes the list at 15.
enum class eFMT16Type : int32_t { FC, FL, FR, AMC, AML, AMR, MC, ML, MR, DMC, DML, DMR, DC, DL, DR, GK };

/// The columns of the formation grid, from the team's own left.
enum class eFmtHorizon : int32_t { WingL, CenterL, CenterC, CenterR, WingR };

/// The rows of the formation grid, from the front.
enum class eFmtVertical : int32_t { FW, AM, MF, DM, DF, GK };

enum class ePersonalSetPiece : int32_t {
    FreeKickAtk, FreeKickDef, CornerKickAtk, CornerKickDef, ThrowInKickAtk, ThrowInKickDef,
};

// Indexes byrgPersonalInstruction, whose 18 slots run from AttackLineHeight at 0 to OffsideTrap at
// 17.
enum class ePlayerInstruction : int32_t {
    AttackLineHeight, AttackLineWidth, DribbleRating, AttackDirection, ThroughPassRating, CrossRating,
    CrossFrom, CrossTo, PassType, OverlapRating, DefenseLineHeight, DefenseLineWidth,
    CounterAttack, DefenseTempo, DefenseType, PressRange, Tackle, OffsideTrap,
};

// Indexes aiAbility. Five groups of six fill its 30 slots, so Tec_Pass is 2 x 6 + 1 = 13.
enum class eAbility : int32_t {
    Att_Finish, Att_Shoot, Att_Dribble, Att_Decision, Att_Offtheball, Att_Determination,
    Def_Marking, Def_Tackle, Def_Positioning, Def_Preceding, Def_Positiveness, Def_Concentration,
    Tec_Trapping, Tec_Pass, Tec_Cross, Tec_Heading, Tec_Technique, Tec_Leadership,
    Phy_Accelation, Phy_Agility, Phy_Balance, Phy_Strength, Phy_Velocity, Phy_Stamina,
    GK_Handling, GK_OneToOne, GK_AerialAbility, GK_Communication, GK_Reflex, GK_GoalKick,
};

// KZPLiveState::m_strPlayState names these by position, Max included, so both lists must change
// together. A zeroed record reads as BeforeKickOff.
enum class ePlayState : int32_t {
    BeforeKickOff, PlayIng, Goal, GameOver,
    HalfTime,      ///< waiting for a kick-off of the second half
    Celemony,
    HalfTimeScene, ///< the interval
    FreeKick_Short, FreeKick, FreeKick_Long,
    IndirectFreeKick_Short, IndirectFreeKick, IndirectFreeKick_Long,
    ThrowIn_Short, ThrowIn, ThrowIn_Long,
    Corners_Short, Corners, Corners_Long,
    ShortGoalKick, GoalKick, LongGoalKick,
    GK_Catch_Short, GK_Catch, GK_Catch_Long,
    ShortPenaltyKick, PenaltyKick, LongPenaltyKick,
    Whistle, Card_Yellow, Card_Red, Card_Red_By_Yellow, Injury, Offside, ChangePlayer,
    Max,
};

enum class eAIStrategy : int32_t {
    BallChase, PosStay, FindSpace, dribble, staythere, goingout, Attention, ChasePlayer, MarkPlayer,
    LookPlayer, ReadyDefence, CheckPlayer, MarkPlayerToDelay, MarkPlayerIn4m, KeepInCheckPlayer, celemony,
    GK_Pressing, GK_Approach_Lv1, GK_Approach_Lv2, GK_Approach_Lv3, GK_Approach_Lv4,
    GK_InPenalty_Lv1, GK_InPenalty_Lv2, GK_InPenalty_Lv3,
    GK_InPenaltyOneVsOne_Lv1, GK_InPenaltyOneVsOne_Lv2, GK_InPenaltyOneVsOne_Lv3,
    GK_Clearing, GK_Retry, GK_CrossCutting, GK_Tense, GK_Tense_2, GK_MoveCenter, GK_Return,
    SetPiece_Att_Roaming, SetPiece_Def_Roaming, CreationSpace, PlayReservedTatics,
    callplay_TypeThrough, callplay_TypeBack, CreationSpace_PassReceive, CreationSpace_AreaCover,
    OffBall, OffBall_FW, OffBall_AM, OffBall_MF, OffBall_DM, OffBall_DF, OffBall_TargetMan,
    OffBall_ClearPassRoute, OffBall_KeepInterval, OffBall_ThroughPass, OffBall_SidePlay,
    OffBall_HugTouchline, OffBall_CutInside, OffBall_CutOutside, OffBall_TwoVsOnePass,
    OffBall_Assault2ndLine, OffBall_BreakThroughOffsideLine, OffBall_Reserved,
    Defense_FW, Defense_AM, Defense_MF, Defense_DF,
    Max,
};
// clang-format on

static_assert(static_cast<int>(ePlayState::Max) == 35);
// The check in the middle catches a shift that the total would hide, such as one value added
// before GK_Tense and another removed after it.
static_assert(static_cast<int>(eAIStrategy::GK_Tense) == 30 && static_cast<int>(eAIStrategy::Max) == 64);

} // namespace prxm2
