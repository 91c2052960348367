#pragma once

#include <string>
#include <string_view>

#include "engine/base/DataError.h"

namespace prxm2 {

/// The address as a base URL, ending in "/". Passwords and the login key travel in plain form fields, so
/// anything but https throws DataError.
inline std::string ToBaseUrl(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    if (!address.starts_with(kScheme) || address.size() == kScheme.size())
        throw engine::DataError("the server's address must start with https://");
    return std::string(address) + (address.ends_with('/') ? "" : "/");
}

} // namespace prxm2
