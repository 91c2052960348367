#pragma once

/// The numbers that set the pace and balance of a match, in metres, seconds and radians. Ninety minutes pass
/// in about seven, so play is quicker and more direct than the real thing. After a change, run
/// `./dev bench MatchEngine`.
namespace kestrova::tuning {

/// A quantity that follows an ability, from the worst player to the best.
struct Scale {
    float worst;
    float best;

    constexpr float operator()(float skill) const { return worst + (best - worst) * skill; }
};

// Time
inline constexpr float kTick = 0.025f;
inline constexpr int kTicksPerPlan = 4;
inline constexpr float kHalfSeconds = 214;
inline constexpr float kLongestAddedTime = 6;
inline constexpr float kShortestState = 0.6f;
inline constexpr float kActionSeconds = 0.5f;
inline constexpr float kBackswing = 0.125f;

// Stoppages
inline constexpr float kOpeningSeconds = 2.5f;
inline constexpr float kIntervalSeconds = 3.5f;
inline constexpr float kGoalSeconds = 1.8f;
inline constexpr float kCelebrationSeconds = 3.2f;
inline constexpr float kWhistleSeconds = 0.8f;
inline constexpr float kVerdictSeconds = 1; // a card, or the offside flag
inline constexpr float kBallOutSeconds = 0.6f;
inline constexpr float kQuickSetUpSeconds = 1.2f;
inline constexpr float kFullSetUpSeconds = 2;
inline constexpr float kRunUpSeconds = 0.3f;

// The ball
inline constexpr float kBallRadius = 0.15f;
inline constexpr float kGravity = 11;
inline constexpr float kRollingDrag = 6;
inline constexpr float kBounceHeightKept = 0.5f;
inline constexpr float kBounceSpeedKept = 0.68f;

// Running. A pace is a share of the player's top speed.
inline constexpr Scale kTopSpeed{8.3f, 9.15f};
inline constexpr Scale kAcceleration{9.8f, 11.5f};
inline constexpr Scale kTurnRate{8, 12};
inline constexpr Scale kDribblePace{0.85f, 0.91f};
inline constexpr Scale kSprintFatigue{0.0016f, 0.0005f}; // top speed lost in a second of sprinting
inline constexpr float kMostFatigue = 0.15f;
inline constexpr float kWalk = 0.2f;
inline constexpr float kJog = 0.45f;
inline constexpr float kRun = 0.85f;
inline constexpr float kSprint = 1;
inline constexpr float kBodyWidth = 0.8f;

// Shape: how far the back and front lines stand from the ball, and how far apart the columns are
inline constexpr float kAttackBehindBall = 24;
inline constexpr float kAttackAheadOfBall = 32;
inline constexpr float kAttackHalfWidth = 26;
inline constexpr float kDefenceBehindBall = 19;
inline constexpr float kDefenceAheadOfBall = 12;
inline constexpr float kDefenceHalfWidth = 19;
inline constexpr float kAttackSlide = 0.18f;
inline constexpr float kDefenceSlide = 0.3f;

// Off the ball
inline constexpr Scale kRunsPerSecond{0.3f, 0.5f};
inline constexpr float kOverlapsPerSecond = 0.14f;
inline constexpr float kRunSeconds = 1.8f;
inline constexpr float kOverlapSeconds = 4;
inline constexpr float kCounterSeconds = 5;
inline constexpr float kZoneRadius = 8;
inline constexpr float kManMarkingRadius = 13;
inline constexpr float kCoverRange = 26;
inline constexpr Scale kMarkingTightness{0.45f, 0.6f};
inline constexpr Scale kRecoveryPace{0.72f, 0.82f};
inline constexpr Scale kReaction{0.38f, 0.3f};

// Choices. Worth is measured roughly in goals.
inline constexpr Scale kFirstTouchSeconds{0.4f, 0.25f};
inline constexpr float kSecondsBetweenChoices = 0.3f;
inline constexpr Scale kMisjudgement{0.14f, 0.08f};
inline constexpr float kWorthOfGround = 0.17f;
inline constexpr float kWorthOfWidth = 0.14f;
inline constexpr float kWorthOfOpening = 0.55f;
inline constexpr float kCostOfLosingBall = 0.35f;
inline constexpr float kShotAppetite = 2.4f;
inline constexpr float kCrossAppetite = 1.25f;
inline constexpr float kDribbleAppetite = 1.05f;
inline constexpr float kLongBallAppetite = 0.6f;
inline constexpr float kLongestShot = 30;
inline constexpr float kLongestHeader = 14;
inline constexpr float kInstructionWeight = 0.18f; // how far an instruction sways a choice
inline constexpr float kKeyPlayerWeight = 0.06f;

// Kicks. An error is the deviation of the direction.
inline constexpr float kPassArrivalSpeed = 16;
inline constexpr float kThroughBallArrivalSpeed = 8;
inline constexpr Scale kPassError{0.085f, 0.03f};
inline constexpr Scale kLongBallError{0.11f, 0.05f};
inline constexpr Scale kShotError{0.155f, 0.115f};
inline constexpr Scale kShotSpeed{24, 30};
inline constexpr Scale kHeaderSpeed{14, 19};
inline constexpr Scale kErrorUnderPressure{0.6f, 0.25f};
inline constexpr float kHeaderErrorFactor = 1.6f;
inline constexpr float kPlacedBallErrorFactor = 0.6f;

// Touches and duels
inline constexpr float kReach = 1;
inline constexpr float kBlockReach = 0.8f;
inline constexpr float kChestHeight = 1.4f;
inline constexpr float kLeap = 0.55f;
inline constexpr Scale kCleanTrap{0.9f, 0.99f};
inline constexpr Scale kCutOutFastBall{0.45f, 0.7f};
inline constexpr float kBlockGoesBehind = 0.55f;
inline constexpr float kHeaderGoesBehind = 0.4f;
inline constexpr float kTackleReach = 1.7f;
inline constexpr Scale kTacklesPerSecond{2.2f, 3};
inline constexpr float kTackleWon = 0.5f;
inline constexpr float kDuelSkillWeight = 0.3f;
inline constexpr float kFoul = 0.27f;
inline constexpr float kFoulCareInBox = 0.2f;
inline constexpr float kYellowCard = 0.2f;
inline constexpr float kBeatenSeconds = 0.8f;

// Goalkeeping
inline constexpr Scale kKeeperReaction{0.3f, 0.2f};
inline constexpr Scale kKeeperArm{1.2f, 1.35f};
inline constexpr Scale kDiveSpeed{2.9f, 3.4f};
inline constexpr Scale kHold{0.5f, 0.85f};
inline constexpr Scale kSmother{0.35f, 0.6f};
inline constexpr float kKeeperLuck = 0.2f;
inline constexpr float kParryGoesBehind = 0.7f;

} // namespace kestrova::tuning
