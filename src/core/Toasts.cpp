#include "core/Toasts.h"

#include "engine/scene/RunState.h"

namespace prxm2 {
namespace {

struct Connected {
    Toasts* toasts = nullptr;
};

} // namespace

void Toasts::Connect(Toasts* toasts) {
    RunState<Connected>().toasts = toasts;
}

void Toasts::Post(const std::string& text) {
    if (Toasts* toasts = RunState<Connected>().toasts)
        toasts->ActiveMessage(text);
}

} // namespace prxm2
