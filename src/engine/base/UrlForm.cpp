/*
 * Turns form fields into an url-encoded body and back. Encoding escapes "&" and "=" inside names
 * and values, so Decode can split on the bare characters first and unescape the pieces afterwards;
 * unescaping earlier would cut such values apart.
 */
#include "engine/base/UrlForm.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace engine {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string PercentDecode(std::string_view text) {
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        const char* digits = text.data() + at + 1;
        unsigned char byte = 0;
        // Both digits must be read: "%4G" stops after one and stays, while "%2B" gives a plus that
        // is not turned into a blank.
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            at += 2;
        } else {
            result += text[at] == '+' ? ' ' : text[at];
        }
    }
    return result;
}

} // namespace

std::string PercentEncode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // Bytes from 0x80 up may be negative as char, so the cast makes 0xE9 print as "%E9".
        if (IsUnreserved(c))
            result += c;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

std::optional<std::string_view> UrlForm::Find(std::string_view name) const {
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == name)
            return value;
    }
    return std::nullopt;
}

std::string UrlForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + PercentEncode(name) + "=" + PercentEncode(value);
    return body;
}

UrlForm UrlForm::Decode(std::string_view body) {
    UrlForm form;
    for (const std::string_view field : Split(body, '&')) {
        // Without "=" the whole field is the name and the value is empty. "a=b=c" gives "a" and
        // "b=c".
        const size_t equals = std::min(field.find('='), field.size());
        if (!field.empty())
            form.Add(PercentDecode(field.substr(0, equals)),
                     PercentDecode(field.substr(std::min(equals + 1, field.size()))));
    }
    return form;
}

} // namespace engine
