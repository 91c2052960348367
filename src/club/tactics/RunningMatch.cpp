#include "club/tactics/RunningMatch.h"

#include "engine/scene/RunState.h"

namespace prxm2 {
namespace {

struct Connection {
    RunningMatch* match = nullptr;
};

} // namespace

void RunningMatch::Connect(RunningMatch* match) {
    RunState<Connection>().match = match;
}

RunningMatch* RunningMatch::Connected() {
    return RunState<Connection>().match;
}

bool IsMatchRunning() {
    const RunningMatch* match = RunningMatch::Connected();
    return match && match->IsRunning();
}

} // namespace prxm2
