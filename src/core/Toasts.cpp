/*
 * Keeps a single receiver: connecting another replaces the first, and a post reaches only the
 * latest.
 */
#include "core/Toasts.h"

#include "engine/scene/RunState.h"

namespace prxm2 {

void Toasts::Connect(Toasts* toasts) {
    Connection<Toasts>() = toasts;
}

void Toasts::Post(const std::string& text) {
    if (Toasts* toasts = Connection<Toasts>())
        toasts->ActiveMessage(text);
}

} // namespace prxm2
