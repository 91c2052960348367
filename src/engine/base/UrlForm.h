#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Escapes every byte but letters, digits and "-._~" as "%XX".
std::string PercentEncode(std::string_view text);

/// The fields of an url-encoded form, in the order in which they were added.
struct UrlForm {
    std::vector<std::pair<std::string, std::string>> fields;

    void Add(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }
    void Add(std::string name, long long value) { Add(std::move(name), std::to_string(value)); }

    /// The value of the first field of that name.
    std::optional<std::string_view> Find(std::string_view name) const;

    std::string Encode() const;

    /// Reads a request body. "+" is a blank, and a broken escape stays as it is.
    static UrlForm Decode(std::string_view body);

    bool operator==(const UrlForm&) const = default;
};

} // namespace engine
