/*
 * Fills placeholders such as {0:n2} with numbered arguments, styled by a letter and digit count or
 * by a picture such as #,##0.0#. FormatList finds the braces, FillPlaceholder picks the argument
 * and style, and ApplyStyle works on the number's decimal text. A placeholder that fails anywhere
 * comes back as nullopt, and its text is then copied as it stands.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr int kMaxDigits = 99;

struct NumberStyle {
    size_t minWhole = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
};

// Zeros are digits that must appear, and any comma before the point turns on grouping by threes.
// "#,##0.0#" gives at least 1 whole digit, 1 to 2 decimals, grouped.
std::optional<NumberStyle> ParsePicture(std::string_view picture) {
    if (picture.find_first_not_of("0#,.") != picture.npos)
        return std::nullopt;
    const size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view whole = picture.substr(0, point);
    const std::string_view decimals = picture.substr(std::min(point + 1, picture.size()));
    return NumberStyle{static_cast<size_t>(std::ranges::count(whole, '0')),
                       static_cast<size_t>(std::ranges::count(decimals, '0')), decimals.size(),
                       Contains(whole, ",")};
}

std::optional<NumberStyle> ParseStyle(std::string_view style) {
    // Needs a style that is not empty, which FormatValue ensures. Setting bit 0x20 makes a capital
    // letter lower case.
    const char letter = static_cast<char>(style.front() | 0x20);
    if (letter != 'd' && letter != 'n' && letter != 'f')
        return ParsePicture(style);
    // A bare "d" asks for one whole digit, a bare "n" or "f" for two decimals.
    const auto count = style.size() > 1 ? TryParseInt(style.substr(1)) : (letter == 'd' ? 1 : 2);
    if (!count || *count < 0 || *count > kMaxDigits)
        return std::nullopt;
    const auto digits = static_cast<size_t>(*count);
    if (letter == 'd')
        return NumberStyle{.minWhole = std::max<size_t>(digits, 1)};
    return NumberStyle{.minDecimals = digits, .maxDecimals = digits, .grouped = letter == 'n'};
}

/// The shortest decimal text that reads back as the same number, without an exponent.
template <typename Number>
std::string ShortestDigits(Number number) {
    if constexpr (std::is_integral_v<Number>) {
        return std::to_string(number);
    } else {
        std::array<char, 400> text{};
        // Adding 0 turns negative zero into plain zero, so no "-0" is written.
        const auto written = std::to_chars(text.begin(), text.end(), number + 0, std::chars_format::fixed);
        return {text.begin(), written.ptr};
    }
}

void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9')
            return;
        *digit = '0';
    }
    // Reached only when the carry ran through every digit: "999" has become "000" and ends as
    // "1000".
    digits.insert(0, "1");
}

/// Rounds the decimal text, not the binary value, so that 0.15 gives 0.2 as a reader expects.
std::string ApplyStyle(std::string_view number, const NumberStyle& style) {
    const bool negative = number.starts_with('-');
    std::vector<std::string> parts = Split(number.substr(negative ? 1 : 0), '.');
    parts.resize(2);
    // Pads or cuts to one digit more than is kept, and that extra digit alone decides the
    // rounding. 1234.567 with two decimals keeps "123456", sees the 7 and becomes "123457".
    parts[1].resize(style.maxDecimals + 1, '0');
    std::string digits = parts[0] + parts[1].substr(0, style.maxDecimals);
    if (parts[1].back() >= '5')
        AddOne(digits);

    // Counted from the right, so a carry that adds a digit lands in the whole part: 9.99 to one
    // decimal becomes "100", split into "10" and "0".
    std::string whole = digits.substr(0, digits.size() - style.maxDecimals);
    std::string decimals = digits.substr(whole.size());
    while (decimals.size() > style.minDecimals && decimals.back() == '0')
        decimals.pop_back();
    // A whole part of zeros is erased entirely, then padded to the minimum, so 0.5 in the picture
    // "#.#" reads ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, style.minWhole - std::min(style.minWhole, whole.size()), '0');
    for (size_t at = whole.size(); style.grouped && at > 3;)
        whole.insert(at -= 3, ",");

    // Tested after rounding, so -0.04 to one decimal loses its sign.
    const bool isZero = digits.find_first_not_of('0') == digits.npos;
    return (negative && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::optional<std::string> FormatValue(std::string_view text, std::string_view) {
    return std::string(text);
}

template <typename Number>
std::optional<std::string> FormatValue(Number number, std::string_view styleText) {
    // Infinity and NaN have no digits to round, so they skip the style.
    if (styleText.empty() || !std::isfinite(static_cast<double>(number)))
        return ShortestDigits(number);
    const auto style = ParseStyle(styleText);
    return style ? std::optional(ApplyStyle(ShortestDigits(number), *style)) : std::nullopt;
}

std::optional<std::string> FillPlaceholder(std::string_view inside,
                                           std::span<const FormatArgument> arguments) {
    const size_t colon = inside.find(':');
    const auto index = TryParseInt(inside.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments))
        return std::nullopt;
    const std::string_view style = colon == inside.npos ? "" : inside.substr(colon + 1);
    return std::visit([&](auto value) { return FormatValue(value, style); }, arguments[*index].value);
}

} // namespace

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!format.empty()) {
        const bool isEscape = format.starts_with("{{") || format.starts_with("}}");
        const size_t close = format.front() == '{' && !isEscape ? format.find('}') : format.npos;
        const auto filled =
            close == format.npos ? std::nullopt : FillPlaceholder(format.substr(1, close - 1), arguments);
        // When nothing was filled, one character is copied: for "{{" that is one brace and both
        // are consumed, while a failed placeholder gives up only its opening brace and scanning
        // resumes just behind it. Filled-in text is not scanned again.
        result += filled ? std::string_view(*filled) : format.substr(0, 1);
        format.remove_prefix(filled ? close + 1 : isEscape ? 2 : 1);
    }
    return result;
}

} // namespace engine
