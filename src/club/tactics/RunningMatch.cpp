/*
 * Keeps one plain pointer to the connected match for the club's pages to ask; null counts as no
 * match running.
 */
#include "club/tactics/RunningMatch.h"

#include "engine/scene/RunState.h"

namespace prxm2 {
void RunningMatch::Connect(RunningMatch* match) {
    Connection<RunningMatch>() = match;
}

RunningMatch* RunningMatch::Connected() {
    return Connection<RunningMatch>();
}

bool IsMatchRunning() {
    const RunningMatch* match = RunningMatch::Connected();
    return match && match->IsRunning();
}

} // namespace prxm2
