/*
 * Works out offside lines and pressure, and changes who has the ball. GiveBallTo and Deflect both
 * go through NoteTouch, which clears the carrier, the pending swing and the hands flag, so
 * whatever they set themselves has to come after that call.
 */
#include "standins/kestrova/World.h"

namespace kestrova {

World::World(const std::array<TeamSheet, 2>& sheets, uint64_t seed)
    : dice(seed), teams{Team(kHome, sheets[kHome]), Team(kAway, sheets[kAway])} {}

float World::OffsideLine(const Team& team) const {
    float last = 0;
    float secondLast = 0;
    for (const Player& opponent : teams[1 - team.side].players) {
        const float x = team.Frame(opponent.position).x;
        // Runs before `last` is raised, so the old furthest can move down to second: x of 40, 50
        // and 45 gives 0, 40, then 45.
        secondLast = std::max(secondLast, std::min(last, x));
        last = std::max(last, x);
    }
    return std::max(secondLast, team.Frame(ball.position).x);
}

float World::PressureOn(const Player& player) const {
    return Ramp(OpponentsOf(player).DistanceTo(player.position), 5, 1);
}

void World::GiveBallTo(Player& player) {
    NoteTouch(player);
    if (attackingSide != player.side)
        attackAge = 0;
    attackingSide = player.side;
    carrier = &player;
    carriedFor = 0;
    nextChoice = tuning::kFirstTouchSeconds(player.Skill(Ability::Trapping, Ability::Technique));
    player.runFor = 0;
}

void World::NoteTouch(Player& player) {
    carrier = nullptr;
    swing.reset();
    inHands = false;
    lastTouch = &player;
    player.noTouchFor = tuning::kActionSeconds;
    ++touches;
}

void World::Deflect(Player& player, Vec2 velocity, float climb) {
    NoteTouch(player);
    ball.velocity = velocity;
    ball.climb = climb;
    flight.receiver = nullptr;
    flight.deflected = true;
    flight.age = 0;
}

} // namespace kestrova
