#pragma once

#include <memory>

namespace engine {
namespace detail {

void AtRunEnd(void (*release)());

/// Releases every run state, the newest first. The engine calls it last of all.
void EndRun();

} // namespace detail

/// The one T of the running engine: made on first use, and destroyed with the engine after all objects.
/// It takes the place of a global variable, so that every run in a process starts afresh.
template <typename T>
T& RunState() {
    static std::unique_ptr<T> state;
    if (!state) {
        state = std::make_unique<T>();
        detail::AtRunEnd([] { state.reset(); });
    }
    return *state;
}

/// The T connected for this run, or null: the slot of an interface that a lower floor declares and a
/// higher one implements, which the wiring fills and empties.
template <typename T>
T*& Connection() {
    struct Slot {
        T* connected = nullptr;
    };
    return RunState<Slot>().connected;
}

} // namespace engine
