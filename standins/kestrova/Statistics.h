#pragma once

#include "standins/kestrova/Records.h"

namespace kestrova {

struct Player;
struct World;

/// What one player has done. A team's figures are the sums of these.
struct Tally {
    int goals = 0;
    int assists = 0;
    int shots = 0;
    int shotsOnTarget = 0;
    int passes = 0;
    int passesCompleted = 0;
    int tackles = 0;
    int tacklesWon = 0;
    int interceptions = 0;
    int saves = 0;
    int fouls = 0;
    int cards = 0;
};

/// What belongs to a team and to none of its players.
struct TeamTally {
    int ticksInPossession = 0;
    int corners = 0;
    int freeKicks = 0;
    int penalties = 0;
};

inline constexpr float kPlainRating = 6;

/// Counts the kick that has just left a player's boot.
void CountKick(World& world);
/// Settles the last kick, now that `player` has got the ball: a completed pass, or an interception.
void CountReception(World& world, Player& player);
void CountSave(World& world, Player& keeper);
/// Credits the last kick with a goal. Whatever it was meant to be, it now counts as a shot on target.
void CountGoal(World& world);

/// Fills in the fifteen pairs of figures.
void WriteStatistics(const World& world, StateView& view);

/// From 4 to 10, with one decimal.
float Rating(const World& world, const Player& player);

} // namespace kestrova
