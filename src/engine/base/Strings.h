#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Every piece between separators, empty ones included: "a,,b," has four, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The runs of characters between blanks. The views point into `text`.
std::vector<std::string_view> SplitWords(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Decimal numbers, whatever the C locale. Blanks around the number and a leading sign are accepted;
/// anything else, and a value out of range, gives nothing.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);

/// The same, throwing DataError. The message leaves the text out, since it may be a secret.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash map that is searched by string view without making a string.
template <typename Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

} // namespace engine
