#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace prxm2 {

/// Rows found by key, which enumerate in the order in which they were added. References to rows last until
/// the table is next changed.
template <typename Row, typename Key = int>
class KeyedTable {
public:
    /// A key that the table has already keeps its first row.
    void Add(Key key, Row row) {
        if (m_positions.try_emplace(std::move(key), m_rows.size()).second)
            m_rows.push_back(std::move(row));
    }

    /// Replaces the row of that key where it stands, or adds it at the end.
    void Put(const Key& key, Row row) {
        if (Row* found = Find(key))
            *found = std::move(row);
        else
            Add(key, std::move(row));
    }

    /// The row of that key, or null.
    const Row* Find(const Key& key) const {
        const auto found = m_positions.find(key);
        return found == m_positions.end() ? nullptr : &m_rows[found->second];
    }
    Row* Find(const Key& key) { return const_cast<Row*>(std::as_const(*this).Find(key)); }

    /// The row of that key, or the empty row.
    const Row& Get(const Key& key) const {
        const Row* row = Find(key);
        return row ? *row : EmptyRow();
    }

    static const Row& EmptyRow() {
        static const Row empty{};
        return empty;
    }

    bool contains(const Key& key) const { return m_positions.contains(key); }
    bool empty() const { return m_rows.empty(); }
    size_t size() const { return m_rows.size(); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    /// The rows by position rather than by key.
    const std::vector<Row>& Rows() const { return m_rows; }

private:
    std::vector<Row> m_rows;
    std::unordered_map<Key, size_t> m_positions;
};

} // namespace prxm2
