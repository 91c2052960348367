/*
 * Splits, trims and replaces text, and parses numbers. The parsers share one path: TryParse trims
 * and reads with from_chars, which ignores the locale, and the throwing versions pass its optional
 * result through Require.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>

#include "engine/base/DataError.h"

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <typename Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Digits followed by anything else fail too: "12px" stops at "p", short of the end.
    if (error != std::errc{} || end != last)
        return std::nullopt;
    return value;
}

template <typename Number>
Number Require(std::optional<Number> value) {
    if (!value)
        throw DataError("malformed number");
    return *value;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // Trimming puts a word at the very start, so cutting off the length of the last word leaves
    // the rest.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.push_back(text.substr(0, text.find_first_of(kBlanks)));
    return words;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Replacements are not searched again: "aaa" with
    // "aa" to "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return TryParse<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    const auto value = TryParse<float>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int ParseInt(std::string_view text) {
    return Require(TryParseInt(text));
}

std::int64_t ParseInt64(std::string_view text) {
    return Require(TryParseInt64(text));
}

float ParseFloat(std::string_view text) {
    return Require(TryParseFloat(text));
}

} // namespace engine
