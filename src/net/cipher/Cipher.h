#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace prxm2 {

/// The 32 characters of the login key that start at `dailyCount` + 1. Throws DataError when the login key
/// is too short, as it is before login, or when they are not 32 bytes.
std::string CutCipherKey(std::string_view loginKey, int dailyCount);

/// AES-256-CBC with PKCS#7 padding, as Base64 text. The server expects the all-zero vector, so equal inputs
/// give equal outputs: it is HTTPS that keeps a request private. Both throw DataError on bad input.
std::string Encipher(std::string_view plainText, std::string_view key);
std::string Decipher(std::string_view base64, std::string_view key);

} // namespace prxm2
