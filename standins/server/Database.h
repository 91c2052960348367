#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "net/records/Record.h"

struct sqlite3;
struct sqlite3_stmt;

namespace prxm2::server {

/// A value for one "?" of a statement. It does not own its text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string_view>;
using SqlValues = std::vector<SqlValue>;

/// One row of a result, read by column name. NULL reads as 0 and "".
struct Row {
    std::vector<std::pair<std::string, std::optional<std::string>>> columns;

    std::string Text(std::string_view column) const;
    std::int64_t Int64(std::string_view column) const;
    int Int(std::string_view column) const { return static_cast<int>(Int64(column)); }

    /// The record whose fields are the columns of the same names. Other columns are passed over.
    template <typename Record>
    Record As() const {
        Record record;
        for (const auto& [name, text] : columns) {
            if (const auto field = EnumFromName<typename Record::Field>(name); field && text)
                record.Set(*field, *text);
        }
        return record;
    }
};

/// The server's state. Values are always bound, never written into the SQL. Failures throw DataError.
///
/// Columns that a reply carries are named after its fields, so that most replies are one query:
///
///     db.List<CBuildingList>("SELECT ID, Level, cool(built_at) AS BuildCool FROM building WHERE club = ?",
///     {id})
///
/// Times are seconds since 1970. In SQL, `now()` is the time of the current transaction, and `cool(time)` is
/// the seconds left until then, or 0.
class Database {
public:
    /// An empty path keeps the state in memory.
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs any number of statements without values.
    void RunScript(const std::string& sql);

    /// Keeps the changes of `work` only if it returns true.
    void Transact(std::int64_t now, const std::function<bool()>& work);

    /// Gives the number of rows changed.
    int Run(std::string_view sql, const SqlValues& values = {});

    /// Gives the id of the new row.
    int Insert(std::string_view sql, const SqlValues& values = {});

    std::vector<Row> Rows(std::string_view sql, const SqlValues& values = {});
    std::optional<Row> FirstRow(std::string_view sql, const SqlValues& values = {});

    /// The first column of the first row; 0 when there is none.
    int Int(std::string_view sql, const SqlValues& values = {});

    template <typename Records>
    Records List(std::string_view sql, const SqlValues& values = {}) {
        using Record = typename Records::Row;
        Records list;
        for (const Row& row : Rows(sql, values))
            list.rows.push_back(std::make_shared<Record>(row.As<Record>()));
        return list;
    }

private:
    sqlite3_stmt* Prepare(std::string_view sql);
    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    StringMap<std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_statements;
    std::int64_t m_now = 0;
};

} // namespace prxm2::server
