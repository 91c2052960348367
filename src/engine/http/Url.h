#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

/// Where a link on the page at `base` leads. Nothing unless that is an http or https address.
std::optional<std::string> ResolveLink(const std::string& base, const std::string& link);

} // namespace engine
