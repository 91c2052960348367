#pragma once

#include "net/records/Record.h"
#include "net/records/eKZPServerErrorMessage.h"

namespace prxm2::server {

using Refusal = eKZPServerErrorMessage;

/// What a handler returns: `{}`, `Answer().With(club).With(players)` or `Refusal::BuySP_IsNotEnoughSP`.
/// Only a success keeps the changes that the handler made.
class Answer {
public:
    /// Results beside those of `Refusal`. The client has no text for any of them.
    static constexpr int kBadRequest = 9999;
    static constexpr int kUnknownCall = -1;

    Answer() = default;
    Answer(Refusal refusal) : m_result(static_cast<int>(refusal) % 1'000'000) {}
    static Answer OfResult(int resultNumber);

    Answer& WithParam(int param);

    /// A field that was never set is sent as "0", so set a text that may be empty to "".
    template <RecordField Field, RecordKey key>
    Answer& With(const Record<Field, key>& record) {
        return Add(record.szIndex, FieldsOf(record));
    }

    template <typename RowRecord>
    Answer& With(const RecordList<RowRecord>& list) {
        std::string rows;
        for (const auto& row : list)
            rows += (rows.empty() ? "" : ",") + FieldsOf(*row);
        return Add(list.szIndex, "[" + rows + "]");
    }

    bool IsSuccess() const { return m_result == 0; }

    /// The reply's text.
    std::string ToJson(eKZPMessage message) const;

private:
    static std::string FieldsOf(const CMessageBase& record);
    Answer& Add(std::string_view key, std::string_view json);

    int m_result = 0;
    int m_param = 0;
    std::string m_records;
};

} // namespace prxm2::server
