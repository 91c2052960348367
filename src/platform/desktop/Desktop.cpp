/*
 * Vets an address by its scheme before it reaches whatever launcher is plugged into the run's
 * shared Desktop.
 */
#include "platform/desktop/Desktop.h"

#include "core/Utils.h"
#include "engine/base/Unicode.h"
#include "engine/scene/RunState.h"

namespace prxm2 {
namespace {

bool IsSafeLink(const std::string& address) {
    const std::string lower = ToLower(address);
    const bool hasControl = std::ranges::any_of(address, [](unsigned char c) { return c < ' '; });
    return !hasControl &&
           (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:"));
}

} // namespace

Desktop& Desktop::Get() {
    return RunState<Desktop>();
}

void Desktop::OpenLink(const std::string& address) {
    // An accepted address is dropped without a log line while no launcher is connected.
    if (!IsSafeLink(address))
        Utils::LogWarning("Desktop", "only http, https and mailto links are opened");
    else if (Get().launch)
        Get().launch(address);
}

} // namespace prxm2
