/*
 * Turns the text of a server reply into values that records can index by key, row and field.
 * `Reply::Parse` feeds the JSON to a streaming reader that stores top-level values in a map and
 * arrays up to two deep, then takes the envelope's numbers out of that map. Records later look up
 * their key and go through `Items` and `Text`, which throw `DataError` for a value of the wrong
 * kind.
 */
#include "net/records/Reply.h"

#include <nlohmann/json.hpp>

#include "engine/base/DataError.h"
#include "engine/base/Unicode.h"

namespace prxm2 {
namespace {

using Kind = ReplyValue::Kind;
using Json = nlohmann::json;

/// Keeps the levels that records use (key, row, field) and skips anything deeper, so that neither the stack
/// nor the memory that a reply takes is the server's to choose.
class ReplyReader final : public Json::json_sax_t {
public:
    StringMap<ReplyValue> values;

    bool null() override { return Add(Kind::Null, ""); }
    bool boolean(bool flag) override { return Add(Kind::Single, flag ? "true" : "false"); }
    bool number_integer(number_integer_t number) override {
        return Add(Kind::Single, std::to_string(number));
    }
    bool number_unsigned(number_unsigned_t number) override {
        return Add(Kind::Single, std::to_string(number));
    }
    // Keeps the number as the server wrote it, with no rounding through a double.
    bool number_float(number_float_t, const string_t& digits) override { return Add(Kind::Single, digits); }
    bool string(string_t& text) override { return Add(Kind::Single, text); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

    bool key(string_t& name) override {
        if (m_skippedDepth == 0)
            m_key = name;
        return true;
    }

    // Only the first object, the reply itself, is entered; a later one becomes the text "object"
    // and its contents are passed over.
    bool start_object(size_t) override { return !std::exchange(m_isInsideReply, true) || Skip("object"); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool start_array(size_t) override {
        if (m_skippedDepth > 0 || m_openArrays.size() == kMaxArrayDepth)
            return Skip("array");
        const bool isWithinLimit = Add(Kind::Array, "array");
        // The pointer stays valid while the array is open, because new values go only to the
        // innermost array and no top-level key is added until it closes.
        m_openArrays.push_back(m_openArrays.empty() ? &values[m_key] : &m_openArrays.back()->items.back());
        return isWithinLimit;
    }

private:
    static constexpr size_t kMaxArrayDepth = 2;
    static constexpr size_t kMaxValues = 500'000;

    // A repeated key replaces the earlier value. Arrays and placeholders count towards the limit
    // too: `{"Message":5,"X":[["1","a"]]}` uses five. Returning false stops the parse.
    bool Add(Kind kind, std::string text) {
        if (m_skippedDepth > 0)
            return true;
        (m_openArrays.empty() ? values[m_key]
                              : m_openArrays.back()->items.emplace_back()) = {kind, std::move(text)};
        return ++m_valueCount <= kMaxValues;
    }

    bool Skip(std::string placeholder) {
        const bool isWithinLimit = Add(Kind::Single, std::move(placeholder));
        ++m_skippedDepth;
        return isWithinLimit;
    }

    // Closing brackets undo skipped levels before open arrays, so a skipped level never pops an
    // array that is still being filled.
    bool Close() {
        if (m_skippedDepth > 0)
            --m_skippedDepth;
        else if (!m_openArrays.empty())
            m_openArrays.pop_back();
        return true;
    }

    std::string m_key;
    std::vector<ReplyValue*> m_openArrays;
    size_t m_skippedDepth = 0;
    size_t m_valueCount = 0;
    bool m_isInsideReply = false;
};

std::optional<StringMap<ReplyValue>> ReadObject(std::string_view json) {
    ReplyReader reader;
    return Json::sax_parse(json, &reader) ? std::optional(std::move(reader.values)) : std::nullopt;
}

} // namespace

std::span<const ReplyValue> ReplyValue::Items() const {
    if (kind != Kind::Array)
        throw DataError("a record of the reply is missing or is not an array");
    return items;
}

const std::string& ReplyValue::Text() const {
    if (kind == Kind::Null)
        throw DataError("a field of the reply is null");
    return text;
}

std::optional<Reply> Reply::Parse(std::string_view text) {
    // Without a "{", `find` gives `npos`; the `min` turns that into an empty text, which then
    // fails to parse.
    text.remove_prefix(std::min(text.find('{'), text.size()));
    auto values = ReadObject(text);
    // One name that the server cut in the middle of a character must not cost the whole reply.
    if (!values)
        values = ReadObject(EncodeUtf8(DecodeUtf8(text)));
    if (!values)
        return std::nullopt;

    Reply reply;
    reply.m_values = std::move(*values);
    // Reads the `text` member directly, because `Text()` would throw when the key is missing.
    const auto message = TryParseInt(reply["Message"].text);
    if (!message)
        return std::nullopt;
    reply.m_message = eKZPMessage{*message};
    reply.m_result = TryParseInt(reply["ResultNumber"].text);
    reply.m_param = TryParseInt(reply["Param"].text);
    return reply;
}

const ReplyValue& Reply::operator[](std::string_view key) const {
    // Static, so that the returned reference outlives the call; its kind is `Null`, which makes
    // `Items` and `Text` throw.
    static const ReplyValue kMissing;
    const auto found = m_values.find(key);
    return found == m_values.end() ? kMissing : found->second;
}

} // namespace prxm2
