#pragma once

// What the table readers share. Only their sources include this.

#include <array>

#include "core/tables/KZPCSV.h"
#include "core/tables/KeyedTable.h"

namespace prxm2 {

/// Stands for a column that a row does not keep.
constexpr struct SkippedColumn {
} kSkip;

/// Hands out the columns of one line from left to right, each converted to the type that receives it.
class Columns {
public:
    explicit Columns(const KZPCSV& csv) : m_csv(csv) {}

    /// An array takes one column for each element.
    template <typename... Fields>
    void Read(Fields&... fields) {
        (Take(fields), ...);
    }

    /// Reads element 0 of every array, then element 1 of every array, and so on.
    template <size_t count, typename... Elements>
    void ReadInterleaved(std::array<Elements, count>&... arrays) {
        for (size_t i = 0; i < count; ++i)
            Read(arrays[i]...);
    }

private:
    void Take(const SkippedColumn&) { ++m_next; }
    void Take(int& field) { field = m_csv.GetFieldToInt(m_next++); }
    void Take(bool& field) { field = m_csv.GetFieldToBool(m_next++); }
    void Take(float& field) { field = m_csv.GetFieldToFloat(m_next++); }
    void Take(std::string& field) { field = m_csv.GetField(m_next++); }

    template <typename Element, size_t count>
    void Take(std::array<Element, count>& fields) {
        for (Element& field : fields)
            Take(field);
    }

    const KZPCSV& m_csv;
    int m_next = 0;
};

/// One row for each record of a table, filled by `fill(Columns&, Row&)`. A missing table has no rows.
template <typename Row, typename Fill>
std::vector<Row> ReadRows(const std::filesystem::path& table, Fill fill) {
    std::vector<Row> rows;
    KZPCSV csv(true);
    csv.Open(table, true);
    while (csv.ReadLine()) {
        Columns columns(csv);
        fill(columns, rows.emplace_back());
    }
    return rows;
}

/// The same rows, each under its member `key`.
template <typename Row, typename Key, typename Fill>
KeyedTable<Row, Key> ReadKeyed(const std::filesystem::path& table, Key Row::*key, Fill fill) {
    KeyedTable<Row, Key> keyed;
    for (Row& row : ReadRows<Row>(table, fill)) {
        Key rowKey = row.*key;
        keyed.Add(std::move(rowKey), std::move(row));
    }
    return keyed;
}

} // namespace prxm2
