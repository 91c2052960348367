#pragma once

namespace prxm2::server {

struct World;

/// What a club does that missions and events count. Each feature reports its own deeds, once the call has
/// done what it was asked.
enum class Deed {
    MatchPlayed, ///< a reported result, of any mode
    MatchWon,    ///< of any mode
    Goal,        ///< amount: the club's goals in a match
    ArcadeWon,
    NationalWon,
    RankingPlayed,
    LeaguePlayed,
    CardGot,  ///< amount: the cards bought or drawn
    Training, ///< a training camp begun
    Breakthrough,
    Building, ///< a building upgrade begun
    Present,  ///< a present sent to a friend
    GPSpent,  ///< amount: GP paid in the shop
};

/// Tells every feature that listens (`Feature::onDeed`). An amount of 0 or less tells nobody.
void Report(World& world, int clubId, Deed deed, int amount = 1);

} // namespace prxm2::server
