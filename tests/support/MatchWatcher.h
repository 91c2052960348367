#pragma once

#include <functional>
#include <string>

#include "live/marshalling/KZPLiveMarshalling.h"

namespace prxm2 {

/// Everything the client can see at one moment.
struct MatchFrame {
    static MatchFrame Read();

    sGameState state;
    sBallData ball;
    std::array<sPlayerData, 22> players; ///< the home starters, then the away starters
};

struct WatchedMatch {
    sGameState result;
    double seconds = 0;
    /// The first promise to the client that the engine broke, if any.
    std::string fault;
};

/// Plays the running match to its end in steps of `step` seconds (0.5 at most), and checks every frame.
WatchedMatch WatchMatch(float step, const std::function<void(const MatchFrame&)>& onFrame = {});

/// Plays the running match to its end without looking, and gives the last state.
sGameState FinishMatch(float step = 1.5f);

} // namespace prxm2
