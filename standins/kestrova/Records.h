/*
 * Lays out the plain records and numeric codes that cross the engine's binary interface: squads,
 * clubs and tactics on one side, views of the players, the ball and the match state on the other.
 * The fields are four-byte numbers and arrays of them, apart from the names in 16-bit characters,
 * so the order of the fields is itself the format.
 */
#pragma once

#include <array>
#include <cstdint>

/// The engine's side of its binary interface: what goes in, what comes out, and the codes in use.
namespace kestrova {

// The sides are also indices into `World::teams`, and `1 - side` gives the opponents.
// `StateView::PerSide` runs the other way round, with home at 1.
inline constexpr int kHome = 0;
inline constexpr int kAway = 1;
inline constexpr int kStarters = 11;
// Two squads of 18 give the player indices 0-35.
inline constexpr int kSquadSize = 18;

// clang-format off
enum class Ability {
    // The order matters, since `Player::Skill` uses the value as an index: Marking is 6 and
    // GoalKicks 29. The arrays of 30 have to grow with the list.
    Finishing, Shooting, Dribbling, Decisions, OffTheBall, Determination,
    Marking, Tackling, Positioning, Anticipation, Aggression, Concentration,
    Trapping, Passing, Crossing, Heading, Technique, Leadership,
    Acceleration, Agility, Balance, Strength, Speed, Stamina,
    Handling, OneOnOnes, AerialReach, Command, Reflexes, GoalKicks,
};

enum class Instruction {
    // There are 18 entries, as many as `InstructionsRecord::instructions` holds.
    AttackHeight, AttackWidth, Dribble, AttackDirection, ThroughBall, Cross, CrossFrom, CrossTo, PassType,
    Overlap, DefenceHeight, DefenceWidth, CounterAttack, DefenceTempo, DefenceType, PressRange, Tackle,
    OffsideTrap,
};

enum class PlayState : int32_t {
    FirstHalfKickOff = 0, Playing = 1, Goal = 2, GameOver = 3, SecondHalfKickOff = 4, Celebration = 5,
    Interval = 6, FreeKick = 8, IndirectFreeKick = 11, ThrowIn = 14, Corner = 17, GoalKick = 20,
    KeeperBall = 23, Penalty = 26, Whistle = 28, YellowCard = 29, Offside = 33,
};

// The values are implicit and go out in `StateView`, so a new kind in the middle would renumber
// the rest. None is 3, so a zeroed view reads as a tackle.
enum class FoulKind : int32_t { Tackle, Collision, Offside, None };

enum class MoveCode : int32_t {
    Forward = 0, Guard = 1, Sideways = 1000, Backwards = 2000, Dribble = 3000,
    Keeper = 10000, KeeperSet = 10100, KeeperHolding = 10200,
};

enum class ActionCode : int32_t {
    None = 0, Kick = 5000, Trap = 6000, Throw = 7000, Header = 8000, Tackle = 9000,
    Punch = 11000, Catch = 12000, RunningCatch = 12500, Smother = 13000, Beaten = 14000,
};

enum class KickCode : int32_t {
    InstepShot = 50000, PlacedShot = 50300, Curled = 50400, InsidePass = 60000, OutsidePass = 60100,
    InstepPass = 60200, Block = 60300, KickOff = 70010, SetPieceShot = 80000, SetPieceLong = 80010,
    SetPieceShort = 80020,
};

enum class Behaviour : int32_t {
    Chase = 0, HoldShape = 1, FindSpace = 2, Dribble = 3, Wait = 4, Leave = 5, Press = 7, Mark = 8,
    Celebrate = 15, KeeperTense = 30, KeeperCentre = 32, SetPiece = 34, RunInBehind = 58,
};
// clang-format on

struct PlayerRecord {
    int32_t licence, height, condition, position, formation;
    std::array<int32_t, 30> abilities;
    std::array<char16_t, 16> name;
};

struct ClubRecord {
    std::array<char16_t, 32> name;
    int32_t id;
};

/// A place in the formation grid. Column 0 is the team's left; row 0 is the front and row 5 the goal.
struct Cell {
    int32_t column, row;
};

/// Licence ids. Of each pair, the left-hand taker comes first.
struct RolesRecord {
    std::array<int32_t, 6> settings;
    int32_t captain, playmaker, targetMan;
    std::array<int32_t, 2> throwers, cornerTakers, freeKickTakers;
};

struct InstructionsRecord {
    Cell cell, overlap;
    std::array<int32_t, 18> instructions;
    std::array<int32_t, 6> setPieces;
    int32_t unique;
};

struct TacticsRecord {
    int32_t attackStyle, defenceStyle;
    RolesRecord roles;
    std::array<InstructionsRecord, kSquadSize> players;
};

struct PlayerView {
    std::array<float, 3> position, velocity;
    std::array<float, 4> rotation;
    std::array<float, 3> target;
    int32_t side;
    MoveCode move;
    float moveDirection, moveHeight;
    ActionCode action;
    float actionFirst, actionSecond;
    int32_t actionExtra;
    Behaviour behaviour;
    float rating;
};

struct BallView {
    std::array<float, 3> position, velocity;
    float spin;
    std::array<float, 4> rotation;
};

struct StateView {
    /// Element 0 is the away side and element 1 the home side.
    using PerSide = std::array<int32_t, 2>;

    int32_t secondHalf, gameOver, ballPlayer, second, minute;
    PlayState state, previousState;
    FoulKind foul;
    PerSide goals, shots, shotsOnTarget, fouls, passes, passesCompleted, passRate, possession, corners,
        freeKicks, penalties, tackles, tacklesWon, tackleRate, interceptions;
    int32_t scorer, assist, celebration;
};

// `TacticsRecord` is 8 + 60 + 18 * 116 = 2156 bytes. A field added or dropped stops the build here
// instead of shifting whatever follows it, but two fields of equal size can be swapped unnoticed.
static_assert(sizeof(PlayerRecord) == 172 && sizeof(ClubRecord) == 68 && sizeof(TacticsRecord) == 2156);
static_assert(sizeof(PlayerView) == 92 && sizeof(BallView) == 44 && sizeof(StateView) == 164);

} // namespace kestrova
