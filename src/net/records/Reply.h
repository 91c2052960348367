#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"
#include "net/records/eKZPMessage.h"

namespace prxm2 {

/// A JSON value as records see it: a text, or an array of values.
struct ReplyValue {
    enum class Kind { Null, Single, Array };

    Kind kind = Kind::Null;
    std::string text; ///< a string's own text, a number's digits, or a placeholder for a nested value
    std::vector<ReplyValue> items;

    /// These throw DataError for a value that is not an array, and for a null.
    std::span<const ReplyValue> Items() const;
    const std::string& Text() const;
};

/// One reply of the game server: the envelope, and the records under their keys.
class Reply {
public:
    /// Skips whatever precedes the first "{". Gives nothing unless a JSON object with an integer "Message"
    /// follows.
    static std::optional<Reply> Parse(std::string_view text);

    eKZPMessage Message() const { return m_message; }

    /// Whether "ResultNumber" and "Param" are both there and are integers. If not, they read as 0.
    bool IsComplete() const { return m_result && m_param; }

    /// 0 for success, above 0 for a refusal and below 0 for a fault of the server.
    int ResultNumber() const { return m_result.value_or(0); }
    int Param() const { return m_param.value_or(0); }

    /// The value under a key, which is null when the key is missing.
    const ReplyValue& operator[](std::string_view key) const;

    /// Builds a record or a list: `reply.Read<CMailList>()`. Throws DataError when it is missing or
    /// malformed.
    template <typename Record>
    std::shared_ptr<Record> Read() const {
        return std::make_shared<Record>(*this);
    }

    /// The same, but a refusal may leave the record out, and then gives an empty one.
    template <typename Record>
    std::shared_ptr<Record> ReadEvenIfRefused() const {
        const bool isLeftOut = ResultNumber() > 0 && (*this)[Record::szIndex].kind == ReplyValue::Kind::Null;
        return isLeftOut ? std::make_shared<Record>() : Read<Record>();
    }

private:
    Reply() = default;

    StringMap<ReplyValue> m_values;
    eKZPMessage m_message{};
    std::optional<int> m_result;
    std::optional<int> m_param;
};

} // namespace prxm2
