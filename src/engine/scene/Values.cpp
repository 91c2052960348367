/*
 * Turns text into typed values and throws a DataError quoting the text when it does not fit.
 * Single numbers go through Require; the vector types go through ReadNumbers, which parses each
 * word with ParseValue<float> and so comes back to the float overload here. Length and Color deal
 * with their marker character first and hand the number beside it to that same overload.
 */
#include "engine/scene/Values.h"

#include <fmt/core.h>

#include "engine/base/DataError.h"
#include "engine/xml/Theme.h"

namespace engine {
namespace {

template <typename T>
T Require(const std::optional<T>& value, std::string_view text, std::string_view wanted) {
    if (!value)
        ThrowBadValue(text, wanted);
    return *value;
}

/// `count` numbers. A shorter list that divides into it is repeated.
std::vector<float> ReadNumbers(std::string_view text, size_t count) {
    const std::vector<std::string_view> words = SplitWords(text);
    // A count of 4 accepts 1, 2 or 4 words, while 3 words throw since 4 % 3 is 1. Testing for an
    // empty list first keeps the modulo from dividing by zero.
    if (words.empty() || count % words.size() != 0)
        ThrowBadValue(text, fmt::format("{} numbers", count));
    std::vector<float> numbers;
    for (size_t index = 0; index < count; ++index)
        numbers.push_back(ParseValue<float>(words[index % words.size()]));
    return numbers;
}

} // namespace

void ThrowBadValue(std::string_view text, std::string_view wanted) {
    throw DataError(fmt::format("\"{}\" is not {}", text, wanted));
}

void ReadValue(std::string_view text, int& value) {
    value = Require(TryParseInt(text), text, "a whole number");
}

void ReadValue(std::string_view text, float& value) {
    value = Require(TryParseFloat(text), text, "a number");
}

void ReadValue(std::string_view text, bool& value) {
    value = text == "true" || text == "1";
    // A false result may mean either "false" or bad text, so only then is the text looked at
    // again.
    if (!value && text != "false" && text != "0")
        ThrowBadValue(text, "true or false");
}

void ReadValue(std::string_view text, std::string& value) {
    value = text;
}

void ReadValue(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = ReadNumbers(text, 2);
    value = {numbers[0], numbers[1]};
}

void ReadValue(std::string_view text, Vec3& value) {
    const std::vector<float> numbers = ReadNumbers(text, 3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void ReadValue(std::string_view text, Insets& value) {
    const std::vector<float> numbers = ReadNumbers(text, 4);
    // The words run top, end, bottom, start, but the first corner takes start and top: "1 2 3 4"
    // becomes {{4, 1}, {2, 3}}.
    value = {{numbers[3], numbers[0]}, {numbers[1], numbers[2]}};
}

void ReadValue(std::string_view text, Length& value) {
    if (text == "auto")
        value = {};
    else if (text.ends_with('%'))
        value = {Length::Unit::Percent, ParseValue<float>(text.substr(0, text.size() - 1))};
    else
        value = ParseValue<float>(text);
}

void ReadValue(std::string_view text, Color& value) {
    const size_t at = text.find('@');
    // Without an '@', `at` is npos and the name is the whole text.
    const std::string_view name = text.substr(0, at);
    value = Require(name.starts_with('#') ? ParseHexColor(name.substr(1)) : Theme::FindColor(name), text,
                    "a colour");
    // Scales the alpha the colour already has: 0.5 with "@0.5" ends at 0.25.
    if (at != text.npos)
        value.a *= ParseValue<float>(text.substr(at + 1));
}

} // namespace engine
