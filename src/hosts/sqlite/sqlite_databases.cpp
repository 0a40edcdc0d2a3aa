/*
 * Opens a level database as an SQLite connection and answers each call with a statement that is
 * prepared, stepped and finalized within one method. No statement outlives its method, which
 * matters because sqlite3_close refuses while statements are open. A failed prepare is not checked
 * on the spot: the step after it fails, and the connection's last error becomes the result.
 */
#include "hosts/sqlite/sqlite_databases.h"

#include <sqlite3.h>

#include <utility>

namespace quarvel {
namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
/// Null when it could not be prepared, which SQLite answers with an error at the first step.
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// An SQL parameter cannot stand for a table name, so the name is joined into the query text. It
// comes from this fixed list alone, not from a caller's string.
std::string tableName(rules::Mode table) {
    constexpr rules::PerMode<const char*> names{{"levels1", "levels2", "levels3"}};
    return names[table];
}

// Copies the text, since SQLite's pointer lasts only until the next step or finalize. A NULL
// column gives a null pointer, from which no std::string may be built.
std::string textColumn(const Statement& statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement.get(), column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

class SqliteDatabase final : public LevelDatabase {
public:
    explicit SqliteDatabase(Connection connection) : connection_(std::move(connection)) {}

    rules::Result<std::string> readLevel(rules::Mode table, int id) override {
        const Statement query = prepare("SELECT levelCode FROM " + tableName(table) + " WHERE id = ?1");
        sqlite3_bind_int(query.get(), 1, id);
        switch (sqlite3_step(query.get())) {
        case SQLITE_ROW: return textColumn(query, 0);
        case SQLITE_DONE: return rules::Error{tableName(table) + " has no level " + std::to_string(id)};
        default: return lastError();
        }
    }

    rules::Result<std::vector<LevelRow>> readTable(rules::Mode table) override {
        const Statement query = prepare("SELECT id, levelCode FROM " + tableName(table) + " ORDER BY id");
        std::vector<LevelRow> rows;
        int status = sqlite3_step(query.get());
        for (; status == SQLITE_ROW; status = sqlite3_step(query.get()))
            rows.push_back({sqlite3_column_int(query.get(), 0), textColumn(query, 1)});
        // Another status means the loop ended early, so the rows read so far are dropped rather
        // than returned as the whole table.
        if (status != SQLITE_DONE)
            return lastError();
        return rows;
    }

    rules::Result<int> largestId(rules::Mode table) override {
        const Statement query = prepare("SELECT MAX(id) FROM " + tableName(table));
        if (sqlite3_step(query.get()) != SQLITE_ROW)
            return lastError();
        // MAX over an empty table still gives one row, holding NULL, which reads as 0.
        return sqlite3_column_int(query.get(), 0);
    }

    std::optional<rules::Error> insert(rules::Mode table, const LevelRow& row) override {
        // The id fills the first two columns. No columns are named, so the table must have exactly
        // four.
        const Statement insertion = prepare("INSERT INTO " + tableName(table) + " VALUES (?1, ?1, ?2, '')");
        sqlite3_bind_int(insertion.get(), 1, row.id);
        // SQLITE_STATIC lets SQLite read the bytes in place, which holds because the row outlives
        // the statement.
        sqlite3_bind_text(insertion.get(), 2, row.levelCode.data(), static_cast<int>(row.levelCode.size()),
                          SQLITE_STATIC);
        if (sqlite3_step(insertion.get()) != SQLITE_DONE)
            return lastError();
        return std::nullopt;
    }

private:
    Statement prepare(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr);
        return {statement, &sqlite3_finalize};
    }

    rules::Error lastError() const { return {sqlite3_errmsg(connection_.get())}; }

    Connection connection_;
};

} // namespace

rules::Result<std::unique_ptr<LevelDatabase>> SqliteDatabases::open(const std::string& path,
                                                                    DatabaseAccess access) {
    // Neither flag creates a file, so a wrong path is an error and not a new, empty database.
    const int flags = access == DatabaseAccess::writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // Owned before the status is checked: SQLite usually gives a handle even when opening fails,
    // and that one must be closed too.
    Connection connection(handle, &sqlite3_close);
    if (status != SQLITE_OK)
        return rules::Error{path + ": " + sqlite3_errstr(status)};
    return std::unique_ptr<LevelDatabase>(std::make_unique<SqliteDatabase>(std::move(connection)));
}

} // namespace quarvel
