/*
 * Holds a request's arguments by name and hands them out checked for type and bounds. ReadForm or
 * ReadJson has to fill the map first. Whatever then fails a check ends in Require, which throws
 * BadRequest.
 */
#include "standins/server/Call.h"

#include <nlohmann/json.hpp>

#include "engine/base/Unicode.h"

namespace prxm2::server {
namespace {

bool IsPrintable(const std::string& text, size_t maxCharacters) {
    const std::u32string characters = DecodeUtf8(text);
    // The limit counts characters, not bytes. Encoding back must give the same bytes, which
    // refuses text that decoding had to alter.
    return characters.size() <= maxCharacters && EncodeUtf8(characters) == text &&
           std::ranges::none_of(characters, [](char32_t character) { return character < U' '; });
}

} // namespace

void Require(bool condition, std::string_view reason) {
    if (!condition)
        throw BadRequest(std::string(reason));
}

int Call::Int(std::string_view name, int lowest, int highest) const {
    const auto found = m_arguments.find(name);
    const bool isNumber = found != m_arguments.end() && found->second.number;
    // The 0 only fills in for a missing number; `isNumber` still refuses the call when 0 is within
    // bounds.
    const int number = isNumber ? *found->second.number : 0;
    Require(isNumber && number >= lowest && number <= highest, "bad number in " + std::string(name));
    return number;
}

const std::string& Call::Text(std::string_view name, size_t maxCharacters) const {
    const auto found = m_arguments.find(name);
    Require(found != m_arguments.end() && found->second.text &&
                IsPrintable(*found->second.text, maxCharacters),
            "bad text in " + std::string(name));
    return *found->second.text;
}

std::vector<int> Call::Ints(std::string_view name, int count, int lowest, int highest) const {
    std::vector<int> numbers;
    for (int index = 0; index < count; ++index)
        numbers.push_back(Int(std::string(name) + std::to_string(index), lowest, highest));
    return numbers;
}

void Call::ReadForm(const UrlForm& form) {
    // A name that comes twice keeps its first value.
    for (const auto& [name, text] : form.fields)
        m_arguments.try_emplace(name, Argument{TryParseInt(text), text});
}

void Call::ReadJson(std::string_view json) {
    // The `false` makes a syntax error yield a discarded value instead of an exception, and that
    // is no object either.
    const auto object = nlohmann::json::parse(json, nullptr, false);
    Require(object.is_object(), "Data is not a JSON object");
    for (const auto& [name, value] : object.items()) {
        if (value.is_string())
            m_arguments[name].text = value.get<std::string>();
        else if (value.is_number_integer())
            m_arguments[name].number = TryParseInt(value.dump());
    }
}

} // namespace prxm2::server
