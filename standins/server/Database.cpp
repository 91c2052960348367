/*
 * Wraps one SQLite connection. Run, Insert, FirstRow and Int all go through Rows, which takes a
 * prepared statement from the cache, binds the values, steps to the end and copies the rows out.
 * Transact sets `m_now`, which the SQL functions `now()` and `cool()` read, so every statement of
 * a transaction sees the same time.
 */
#include "standins/server/Database.h"

#include <sqlite3.h>

namespace prxm2::server {
namespace {

constexpr int kBusyMilliseconds = 2000;

std::int64_t NowOf(sqlite3_context* context) {
    return *static_cast<const std::int64_t*>(sqlite3_user_data(context));
}

void SqlNow(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_int64(context, NowOf(context));
}

// At time 100, cool(160) is 60 and cool(40) is 0. A NULL time counts as 0.
void SqlCool(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_result_int64(context,
                         std::max<std::int64_t>(0, sqlite3_value_int64(arguments[0]) - NowOf(context)));
}

int Bind(sqlite3_stmt* statement, int position, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, position, *number);
    // An empty view may hold a null pointer, which SQLite would bind as NULL, so "" takes its
    // place. SQLITE_TRANSIENT makes SQLite copy the text, since the value does not own it.
    if (const auto* text = std::get_if<std::string_view>(&value))
        return sqlite3_bind_text64(statement, position, text->empty() ? "" : text->data(), text->size(),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    return sqlite3_bind_null(statement, position);
}

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        auto& [name, value] = row.columns.emplace_back(sqlite3_column_name(statement, column), std::nullopt);
        // The text is fetched before its byte count, because the fetch may convert the value and
        // change its length. A NULL column stays without a value.
        if (const unsigned char* text = sqlite3_column_text(statement, column))
            value.emplace(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

std::string Row::Text(std::string_view column) const {
    for (const auto& [name, text] : columns) {
        if (name == column)
            return text.value_or("");
    }
    throw DataError("the result has no column " + std::string(column));
}

std::int64_t Row::Int64(std::string_view column) const {
    const std::string text = Text(column);
    return text.empty() ? 0 : ParseInt64(text);
}

Database::Database(const std::filesystem::path& file) : m_connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    // Takes ownership before the check, since SQLite usually gives a handle even when opening
    // fails. It holds the error message and must still be closed.
    m_connection.reset(connection);
    Check(opened == SQLITE_OK);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // SQLite keeps the address of `m_now`, so this object must not move while the connection is
    // open.
    sqlite3_create_function(connection, "now", 0, SQLITE_UTF8, &m_now, &SqlNow, nullptr, nullptr);
    sqlite3_create_function(connection, "cool", 1, SQLITE_UTF8, &m_now, &SqlCool, nullptr, nullptr);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const std::string& sql) {
    Check(sqlite3_exec(m_connection.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
}

void Database::Transact(std::int64_t now, const std::function<bool()>& work) {
    m_now = now;
    // IMMEDIATE takes the write lock at the start, waiting up to `kBusyMilliseconds` for it, so
    // `work` does not fail halfway on a lock. Transactions cannot be nested: a second BEGIN fails.
    Run("BEGIN IMMEDIATE");
    try {
        Run(work() ? "COMMIT" : "ROLLBACK");
    } catch (...) {
        // Bypasses Run and ignores the result, because SQLite may have rolled back already and a
        // new error would hide the first one. A failed COMMIT ends here too.
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int Database::Run(std::string_view sql, const SqlValues& values) {
    Rows(sql, values);
    // SQLite keeps this count from the last INSERT, UPDATE or DELETE, so it says nothing about a
    // query.
    return sqlite3_changes(m_connection.get());
}

int Database::Insert(std::string_view sql, const SqlValues& values) {
    Rows(sql, values);
    // The statement must really add a row; otherwise SQLite still reports the id of an earlier
    // insert.
    return static_cast<int>(sqlite3_last_insert_rowid(m_connection.get()));
}

std::vector<Row> Database::Rows(std::string_view sql, const SqlValues& values) {
    // The deleter resets the statement rather than finalizing it, as the cache owns it. This also
    // happens on an exception, so the statement is ready for its next use.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(Prepare(sql), &sqlite3_reset);
    // Bindings survive a reset, so a value left out would silently keep the one from the previous
    // call.
    if (sqlite3_bind_parameter_count(statement.get()) != std::ssize(values))
        throw DataError("wrong number of values for: " + std::string(sql));
    for (int index = 0; index < std::ssize(values); ++index)
        Check(Bind(statement.get(), index + 1, values[index]) == SQLITE_OK);

    std::vector<Row> rows;
    int step = 0;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push_back(ReadRow(statement.get()));
    Check(step == SQLITE_DONE);
    return rows;
}

std::optional<Row> Database::FirstRow(std::string_view sql, const SqlValues& values) {
    std::vector<Row> rows = Rows(sql, values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

int Database::Int(std::string_view sql, const SqlValues& values) {
    const auto row = FirstRow(sql, values);
    return row ? row->Int(row->columns.front().first) : 0;
}

// Compiles each SQL text once and keeps it until the database closes. `m_statements` is declared
// after `m_connection`, so the statements are finalized before the connection closes, as
// sqlite3_close requires.
sqlite3_stmt* Database::Prepare(std::string_view sql) {
    if (const auto known = m_statements.find(sql); known != m_statements.end())
        return known->second.get();
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                             nullptr) == SQLITE_OK);
    m_statements.try_emplace(std::string(sql), statement, &sqlite3_finalize);
    return statement;
}

void Database::Check(bool succeeded) const {
    if (!succeeded)
        throw DataError(std::string("database: ") + sqlite3_errmsg(m_connection.get()));
}

} // namespace prxm2::server
