#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/EnumName.h"
#include "engine/base/Strings.h"
#include "engine/layout/Box.h"

/// Reading the values that layouts and the theme write as text. Each throws DataError on a bad one.
namespace engine {

[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view wanted);

void ReadValue(std::string_view text, int& value);
void ReadValue(std::string_view text, float& value);
void ReadValue(std::string_view text, bool& value); ///< "true", "false", "1" or "0"
void ReadValue(std::string_view text, std::string& value);
void ReadValue(std::string_view text, Vec2& value); ///< "x y", or one number for both
void ReadValue(std::string_view text, Vec3& value); ///< "x y z", or one number for all
void ReadValue(std::string_view text,
               Insets& value); ///< "all", "vertical horizontal" or "top end bottom start"
void ReadValue(std::string_view text, Length& value); ///< "120", "50%" or "auto"
void ReadValue(std::string_view text, Color& value);  ///< "#RRGGBB[AA]" or a theme colour; then maybe "@0.5"

/// An enumerator's name, or a number.
template <typename Enum>
requires std::is_enum_v<Enum>
void ReadValue(std::string_view text, Enum& value) {
    if (const auto named = EnumFromName<Enum>(text))
        value = *named;
    else if (const auto number = TryParseInt(text))
        value = static_cast<Enum>(*number);
    else
        ThrowBadValue(text, "a known name");
}

template <typename T>
void ReadValue(std::string_view text, std::optional<T>& value);
template <typename T>
void ReadValue(std::string_view text, std::vector<T>& values);
template <typename T, size_t count>
void ReadValue(std::string_view text, std::array<T, count>& values);

template <typename T>
T ParseValue(std::string_view text) {
    T value{};
    ReadValue(text, value);
    return value;
}

template <typename T>
void ReadValue(std::string_view text, std::optional<T>& value) {
    value = ParseValue<T>(text);
}

/// Lists are separated by commas.
template <typename T>
void ReadValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string& item : Split(text, ','))
        values.push_back(ParseValue<T>(Trim(item)));
}

template <typename T, size_t count>
void ReadValue(std::string_view text, std::array<T, count>& values) {
    const auto list = ParseValue<std::vector<T>>(text);
    if (list.size() != count)
        ThrowBadValue(text, "a list of the right length");
    std::copy(list.begin(), list.end(), values.begin());
}

} // namespace engine
