/*
 * Keeps the match figures and turns them into what the client sees. The Count functions update the
 * tallies of the players in world.flight as events happen, and WriteStatistics and Rating later
 * derive totals, shares and marks from them. The provider set at a reception is what CountGoal
 * credits with an assist, so receptions must be counted before the goal that follows.
 */
#include "standins/kestrova/Statistics.h"

#include <utility>

#include "standins/kestrova/World.h"

namespace kestrova {
namespace {

/// The client adds the last point to the home side.
constexpr int kPossessionPoints = 99;

// Attempts cost and successes repay: a completed pass nets 0.06 and a lost one -0.1, while a
// tackle won nets 0.3 and a lost one -0.1.
constexpr std::pair<int Tally::*, float> kRatingPoints[] = {
    {&Tally::goals, 1.0f},    {&Tally::assists, 0.6f},          {&Tally::shotsOnTarget, 0.15f},
    {&Tally::passes, -0.1f},  {&Tally::passesCompleted, 0.16f}, {&Tally::interceptions, 0.15f},
    {&Tally::tackles, -0.1f}, {&Tally::tacklesWon, 0.4f},       {&Tally::saves, 0.35f},
    {&Tally::fouls, -0.1f},   {&Tally::cards, -0.4f},
};

int Sum(const Team& team, int Tally::*field) {
    int sum = 0;
    for (const Player& player : team.players)
        sum += player.tally.*field;
    return sum;
}

// Adding half of the whole rounds to the nearest integer: 2 of 3 in 100 points is (200 + 1) / 3 =
// 67. An empty whole gives 0.
int Share(int part, int whole, int points) {
    return whole > 0 ? (part * points + whole / 2) / whole : 0;
}

// The flag lives in the flight, so a shot that is saved and still goes in counts once.
void CountOnTarget(Flight& flight) {
    if (!std::exchange(flight.onTarget, true))
        ++flight.kicker->tally.shotsOnTarget;
}

} // namespace

void CountKick(World& world) {
    const Flight& flight = world.flight;
    flight.kicker->tally.shots += flight.kind == KickKind::Shot;
    flight.kicker->tally.passes += IsPass(flight.kind);
}

void CountReception(World& world, Player& player) {
    const Flight& flight = world.flight;
    const bool pass = IsPass(flight.kind) && flight.kicker != &player;
    const bool completed = pass && flight.kicker->side == player.side;
    // Anything but a completed pass clears the provider, including a player collecting his own
    // kick.
    world.provider = completed ? flight.kicker : nullptr;
    if (completed)
        ++flight.kicker->tally.passesCompleted;
    else if (pass)
        ++player.tally.interceptions;
}

void CountSave(World& world, Player& keeper) {
    if (world.flight.kind != KickKind::Shot || world.flight.kicker->side == keeper.side)
        return;
    CountOnTarget(world.flight);
    ++keeper.tally.saves;
}

void CountGoal(World& world) {
    Flight& flight = world.flight;
    Tally& scorer = flight.kicker->tally;
    ++scorer.goals;
    // CountKick has already entered this kick under its own kind. A pass that goes in is therefore
    // moved from passes to shots, and a real shot is not counted twice.
    scorer.shots += flight.kind != KickKind::Shot;
    scorer.passes -= IsPass(flight.kind);
    CountOnTarget(flight);
    if (world.provider)
        ++world.provider->tally.assists;
}

void WriteStatistics(const World& world, StateView& view) {
    for (const Team& team : world.teams) {
        // The view holds the away side at 0 and the home side at 1.
        const size_t at = team.side == kHome ? 1 : 0;
        view.goals[at] = Sum(team, &Tally::goals);
        view.shots[at] = Sum(team, &Tally::shots);
        view.shotsOnTarget[at] = Sum(team, &Tally::shotsOnTarget);
        view.fouls[at] = Sum(team, &Tally::fouls);
        view.passes[at] = Sum(team, &Tally::passes);
        view.passesCompleted[at] = Sum(team, &Tally::passesCompleted);
        view.passRate[at] = Share(view.passesCompleted[at], view.passes[at], 100);
        view.corners[at] = team.tally.corners;
        view.freeKicks[at] = team.tally.freeKicks;
        view.penalties[at] = team.tally.penalties;
        view.tackles[at] = Sum(team, &Tally::tackles);
        view.tacklesWon[at] = Sum(team, &Tally::tacklesWon);
        view.tackleRate[at] = Share(view.tacklesWon[at], view.tackles[at], 100);
        view.interceptions[at] = Sum(team, &Tally::interceptions);
    }
    // One tick more for each side makes it even before the kick-off.
    const int home = world.teams[kHome].tally.ticksInPossession + 1;
    const int away = world.teams[kAway].tally.ticksInPossession + 1;
    // Before the kick-off this is (1 * 99 + 1) / 2 = 50 for the away side and 49 for the home
    // side, which the client's point makes even.
    view.possession[0] = Share(away, home + away, kPossessionPoints);
    view.possession[1] = kPossessionPoints - view.possession[0];
}

float Rating(const World& world, const Player& player) {
    float rating = kPlainRating;
    for (const auto& [field, points] : kRatingPoints)
        rating += static_cast<float>(player.tally.*field) * points;

    const int scored = Sum(world.TeamOf(player), &Tally::goals);
    const int conceded = Sum(world.OpponentsOf(player), &Tally::goals);
    rating += 0.15f * static_cast<float>(std::clamp(scored - conceded, -3, 3));
    // Keepers and defenders gain 0.4 for a clean sheet, and with two conceded they are at -0.1.
    if (player.isKeeper || player.orders.Line() == Row::Defence)
        rating += 0.4f - 0.25f * static_cast<float>(conceded);
    return std::round(std::clamp(rating, 4.0f, 10.0f) * 10) / 10;
}

} // namespace kestrova
