/*
 * Keeps the release functions of the run states and calls them in reverse order of registration.
 */
#include "engine/scene/RunState.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()> releases;

} // namespace

void AtRunEnd(void (*release)()) {
    releases.push_back(release);
}

void EndRun() {
    while (!releases.empty()) {
        const auto release = releases.back();
        // Removed before the call, because a destructor may create another run state and so add to
        // the list.
        releases.pop_back();
        release();
    }
}

} // namespace engine::detail
