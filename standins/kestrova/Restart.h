#pragma once

#include "standins/kestrova/World.h"

namespace kestrova {

enum class RestartKind {
    KickOff,
    ThrowIn,
    Corner,
    GoalKick,
    KeeperBall,
    FreeKick,
    IndirectFreeKick,
    Penalty
};

/// One way of putting the ball back in play. The referee calls `SetUp`, `WindUp` and `Take` in this order.
struct Restart {
    /// Places the ball and the taker. Before a kick-off or a set piece near goal the picture cuts, as on
    /// television, and everybody else is placed too.
    void SetUp(World& world);
    /// Moves the other players while they wait.
    void Plan(World& world) const;
    /// The taker makes up his mind and starts his swing.
    void WindUp(World& world);
    void Take(World& world) const;

    /// Whether both teams line up for a ball at goal.
    bool IsSetPiece(const World& world) const;

    RestartKind kind = RestartKind::KickOff;
    int side = kHome;
    Vec2 spot;
    Player* taker = nullptr;
    Kick kick;
};

} // namespace kestrova
