#pragma once

#include "standins/kestrova/World.h"

namespace kestrova {

/// Keeps a keeper between the ball and the middle of his goal.
void PlanKeeper(const World& world, Team& team);

/// Whether this is a keeper who may pick up the free ball: in his box, and not from a teammate's pass.
bool MayHandle(const World& world, const Player& player);

/// The keeper takes a ball that has come within his reach.
void Gather(World& world, Player& keeper);

/// The keeper goes down at the carrier's feet.
void Smother(World& world, Player& keeper);

/// Watches the free ball, and throws a keeper at any that is bound for his goal.
class ShotStopping {
public:
    void Step(World& world);

private:
    enum class Outcome { Hold, Parry, Miss };

    struct Dive {
        Player* keeper = nullptr;
        Vec2 place; ///< where the ball passes him
        float height = 0;
        float startsIn = 0;
        float arrivesIn = 0;
        bool onTarget = false;
        bool started = false;
        Outcome outcome = Outcome::Miss;
    };

    static std::optional<Dive> Read(World& world);
    static Outcome Judge(World& world, const Dive& dive);
    static void Start(Dive& dive);
    static void Finish(World& world, const Dive& dive);

    std::optional<Dive> m_dive;
    int m_touchesSeen = 0;
};

} // namespace kestrova
