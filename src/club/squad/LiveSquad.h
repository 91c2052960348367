#pragma once

#include <map>

#include "core/Prelude.h"
#include "engine/scene/Routine.h"

namespace prxm2 {

/// What the squad editor needs of the match in play, when it is opened from the live screen. The live match
/// implements it, and the application connects it.
class LiveSquad {
public:
    virtual ~LiveSquad() = default;

    /// Player taken off to player brought on, for every substitution made in this match so far.
    virtual const std::map<int, int>& ChangedInMatch() const = 0;

    /// Gives the home side the edited preset's slots, tactics and roles, makes these substitutions, and
    /// prepares the players anew. It ends when the match can go on.
    virtual Routine ApplySquad(std::map<int, int> substitutions) = 0;
};

} // namespace prxm2
