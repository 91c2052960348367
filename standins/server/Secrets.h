#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace prxm2::server {

/// That many unguessable hexadecimal digits.
std::string RandomDigits(size_t count);

/// SHA-256 in hexadecimal, for finding a credential without storing it.
std::string Digest(std::string_view text);

/// A deliberately slow hash, in hexadecimal.
std::string HashPassword(std::string_view password, std::string_view salt);

/// Compares in a time that does not tell where two secrets differ.
bool IsSameSecret(std::string_view first, std::string_view second);

/// The JSON text inside a "Data" field, or nothing when the key that the client cuts from its login key on
/// that day of attendance does not open it.
std::optional<std::string> OpenData(std::string_view data, std::string_view loginKey, int attendanceDay);

} // namespace prxm2::server
