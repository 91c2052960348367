#pragma once

#include <string>

#include "core/Prelude.h"

namespace prxm2 {

/// What the club's pages need of a match being played live. The live floor answers, once connected.
class RunningMatch {
public:
    /// Null disconnects. With nothing connected no match runs.
    static void Connect(RunningMatch* match);
    static RunningMatch* Connected();

    /// Whether a live match runs now.
    virtual bool IsRunning() const = 0;

    /// Gives the home side's first card of that id these personal tactics, which take effect when the side
    /// is next rebuilt. Nothing when the side has no such card.
    virtual void SetHomeTactics(int playerID, const std::string& tactics) = 0;

protected:
    virtual ~RunningMatch() = default;
};

/// A live match runs, as far as anything connected says.
bool IsMatchRunning();

} // namespace prxm2
