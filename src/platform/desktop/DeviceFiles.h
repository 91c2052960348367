#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace prxm2 {

/// Unguessable bytes, whatever the engine's seed.
std::string RandomBytes(size_t count);

std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view digits);

/// The path of a file in the persistent data folder, as KZPFile takes it.
std::string PersistentFile(std::string_view name);

/// The 32 hexadecimal digits kept in the persistent data folder under that name, made up on first use.
std::string LastingId(std::string_view name);

} // namespace prxm2
