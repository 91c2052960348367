#pragma once

#include "standins/kestrova/Player.h"

namespace kestrova {

/// A side as the client hands it over.
struct TeamSheet {
    TacticsRecord tactics{};
    std::array<PlayerRecord, kSquadSize> players{};
    int playerCount = 0;
};

struct Team {
    Team(int ofSide, const TeamSheet& sheet);

    /// Takes new cells, orders and roles. Safe at any moment of a match.
    void SetTactics(const TacticsRecord& tactics);

    /// Turns a pitch point into this team's frame, where it attacks +x and +z is its left, and back again.
    Vec2 Frame(Vec2 point) const { return side == kHome ? point * -1 : point; }

    Player& Keeper() { return players[keeper]; }
    const Player& Keeper() const { return players[keeper]; }

    /// The outfielder with this licence, if he is on the pitch.
    Player* Outfielder(int licence);

    /// The outfielder for whom `cost` is lowest.
    template <typename Cost>
    Player& Cheapest(Cost cost) {
        Player* best = nullptr;
        float lowest = 0;
        for (Player& player : players) {
            if (player.isKeeper)
                continue;
            if (const float value = cost(player); !best || value < lowest) {
                best = &player;
                lowest = value;
            }
        }
        return *best;
    }

    /// How far the nearest of these players is from `point`.
    float DistanceTo(Vec2 point) const;

    int side;
    std::array<Player, kStarters> players;
    size_t keeper = 0;
    Style style;
    RolesRecord roles{};
    float leadership = 0; ///< the captain's, while he is on the pitch
    TeamTally tally;
};

} // namespace kestrova
