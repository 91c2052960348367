#pragma once

#include "live/marshalling/EngineEnums.h"

namespace prxm2 {

/// Two national teams as the sides of the development match.
struct KZPLiveTestTeam {
    std::array<int, 2> nation{}; ///< by `eTeam`

    void MakeHomeTeam() const;
    void MakeAwayTeam() const; ///< also makes it a national-team match
};

} // namespace prxm2
