#pragma once

#include <span>
#include <string>

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// The desktop in place of a phone's activity. "UUID" and "PhoneInfo" are answered at once, by a message of
/// that name to `caller`; the "Open..." methods open a link or a mail; any other does nothing.
void CallDesktopActivity(Object& caller, std::string_view method, std::span<const std::string> arguments);

} // namespace prxm2
