#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "engine/base/DataError.h"
#include "engine/base/EnumName.h"
#include "net/records/CMessageBase.h"

namespace prxm2 {

/// A record's JSON key, as a template argument.
template <size_t size>
struct RecordKey {
    constexpr RecordKey(const char (&literal)[size]) { std::copy_n(literal, size, text); }
    char text[size]{};
};

/// The enum of a record's fields, in wire order, which ends with their count.
template <typename Enum>
concept RecordField = std::is_enum_v<Enum> && requires {
    Enum::Num;
};

/// Steps through numbered fields: `eKZPMSGPlayer::TrainingID1 + 3 * slot`.
template <RecordField Field>
constexpr Field operator+(Field field, int offset) {
    return static_cast<Field>(static_cast<int>(field) + offset);
}

/// One record of a reply: an array of texts under a key, whose positions an enum names.
///
///     using enum eKZPMSGMail;
///     Show(mail.Text(SendUserName), mail.Int(ItemCount));
///
/// Fields named `...Cool` are the seconds left when the reply was made.
template <RecordField FieldEnum, RecordKey key>
class Record : public CMessageBase {
public:
    using Field = FieldEnum;
    static constexpr std::string_view szIndex = key.text;
    static constexpr size_t kFieldCount = Index(Field::Num);

    /// Every field absent.
    Record() { param.resize(kFieldCount); }
    explicit Record(const Reply& jData) { SetData(jData, szIndex, kFieldCount); }
    Record(const Reply& jData, size_t nArrayIndex) { SetData(jData, szIndex, kFieldCount, nArrayIndex); }

    const std::string& Text(Field field) const { return TextAt(Index(field)); }
    int Int(Field field) const { return IntAt(Index(field)); }

    /// Whether the field is exactly 1.
    bool Flag(Field field) const { return Int(field) == 1; }

    /// Neighbouring fields from `first` on, such as the four of an emblem.
    template <size_t count>
    std::array<std::string, count> Texts(Field first) const {
        std::array<std::string, count> texts;
        std::ranges::generate(texts, [&, next = Index(first)]() mutable { return TextAt(next++); });
        return texts;
    }
    template <size_t count>
    std::array<int, count> Ints(Field first) const {
        std::array<int, count> numbers;
        std::ranges::generate(numbers, [&, next = Index(first)]() mutable { return IntAt(next++); });
        return numbers;
    }

    /// Leaves the change flag as it is.
    void Set(Field field, std::string text) { SetAt(Index(field), std::move(text)); }
    void Set(Field field, int number) { Set(field, std::to_string(number)); }
};

/// The rows under one key, in the order of the reply. A copy of a list shares its rows.
template <typename RowRecord>
class RecordList {
public:
    using Row = RowRecord;
    static constexpr std::string_view szIndex = Row::szIndex;

    std::vector<std::shared_ptr<Row>> rows;

    RecordList() = default;
    explicit RecordList(const Reply& jData) : m_from(jData.Message()) {
        const size_t count = jData[szIndex].Items().size();
        for (size_t index = 0; index < count; ++index)
            rows.push_back(std::make_shared<Row>(jData, index));
    }

    int nCount() const { return static_cast<int>(rows.size()); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

    /// Throws DataError when there is no such row, which names the reply that the list came from.
    const std::shared_ptr<Row>& operator[](int index) const {
        if (index < 0 || index >= nCount()) {
            const std::string origin = m_from ? " of the reply to " + MessageName(*m_from) : "";
            throw DataError("there is no row " + std::to_string(index) + " in " + std::string(szIndex) +
                            origin);
        }
        return rows[index];
    }

    /// Null for an empty list, which the server may always send.
    std::shared_ptr<Row> First() const { return rows.empty() ? nullptr : rows.front(); }

    /// The first row that holds this number in that field, or null.
    std::shared_ptr<Row> Find(typename Row::Field field, int number) const {
        const auto found =
            std::ranges::find_if(rows, [&](const auto& row) { return row->Int(field) == number; });
        return found == rows.end() ? nullptr : *found;
    }

private:
    std::optional<eKZPMessage> m_from; ///< the call whose reply it came from
};

} // namespace prxm2
