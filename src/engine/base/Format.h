#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// One argument of Format: a whole number, a fraction or a text, which it does not own.
struct FormatArgument {
    template <std::integral Integer>
    FormatArgument(Integer number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills the positional placeholders of a text from the string table, whatever the C locale:
///
///     {0}                       the argument; a fraction in its shortest form
///     {0:D2}                    at least two digits
///     {0:n0} {0:F1}             that many decimals, with and without thousands separators
///     {0:0.0} {0:0.#} {0:#,0}   a picture, in which "0" is a digit always shown and "#" one shown if needed
///     {{ }}                     the braces themselves
///
/// Halves round away from zero. Arguments may be reordered, repeated or unused. A placeholder that is
/// malformed or has no argument is printed as it stands.
template <typename... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

} // namespace engine
