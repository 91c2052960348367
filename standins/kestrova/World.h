#pragma once

#include <optional>

#include "standins/kestrova/Ball.h"
#include "standins/kestrova/Dice.h"
#include "standins/kestrova/Pitch.h"
#include "standins/kestrova/Team.h"

namespace kestrova {

enum class KickKind { Pass, ThroughBall, LongBall, Cross, Lob, Shot, Clearance };

inline bool IsPass(KickKind kind) {
    return kind != KickKind::Shot && kind != KickKind::Clearance;
}

/// What a player means to do with the ball.
struct Kick {
    KickKind kind = KickKind::Clearance;
    Vec2 target;
    Player* receiver = nullptr;
};

/// The last time the ball was played on purpose. A deflection does not start a new flight.
struct Flight {
    Player* kicker = nullptr;
    KickKind kind = KickKind::Clearance;
    Player* receiver = nullptr;
    float age = 0;
    float duration = 0; ///< until it reaches the place it was sent to
    bool deflected = false;
    bool onTarget = false;
};

/// Something in open play that the referee has to stop the game for.
struct Incident {
    enum class Kind { Trip, Barge, Offside, Catch };

    Kind kind;
    Player* player; ///< the offender, or the keeper
    Vec2 spot;
};

/// Everything on the pitch. Its parts point at one another, so it stays where it was made.
struct World {
    World(const std::array<TeamSheet, 2>& sheets, uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Team& TeamOf(const Player& player) { return teams[player.side]; }
    const Team& TeamOf(const Player& player) const { return teams[player.side]; }
    Team& OpponentsOf(const Player& player) { return teams[1 - player.side]; }
    const Team& OpponentsOf(const Player& player) const { return teams[1 - player.side]; }

    /// The x, in the team's frame, beyond which its players are offside.
    float OffsideLine(const Team& team) const;
    /// How closely a player is pressed, from 0 to 1.
    float PressureOn(const Player& player) const;

    void GiveBallTo(Player& player);
    /// Notes that `player` has sent the ball somewhere, on purpose or not.
    void NoteTouch(Player& player);
    /// The ball comes off `player` and is anybody's.
    void Deflect(Player& player, Vec2 velocity, float climb);

    Dice dice;
    std::array<Team, 2> teams;
    Ball ball;
    Flight flight;
    std::optional<Incident> incident;

    Player* carrier = nullptr;
    Player* lastTouch = nullptr;
    Player* provider = nullptr; ///< whose pass gave the ball to the carrier, or to the last kicker
    int touches = 0;            ///< grows whenever the ball's course changes
    bool inHands = false;

    int attackingSide = kHome;
    float attackAge = 0;       ///< seconds since that side won the ball
    float carriedFor = 0;      ///< seconds since the carrier got it
    float nextChoice = 0;      ///< the `carriedFor` at which he looks up again
    std::optional<Kick> swing; ///< the kick he is about to make, at `nextChoice`
};

} // namespace kestrova
