/*
 * Runs SQL on one SQLite file and returns the rows as text. Run prepares, binds, steps and
 * finalizes one statement; RunScript takes text without parameters, and Transact uses it to put a
 * transaction around other calls. Fail reads its message from the connection, so it has to come
 * straight after the call that failed.
 */
#include "localserver/Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace zelmo::localserver {
namespace {

/// How long to wait for a developer's own query on the same file.
constexpr int BusyMilliseconds = 3000;

// SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so the parameter must
// outlive the statement's last step. Positions count from 1.
void Bind(sqlite3_stmt* statement, int position, const Database::Parameter& parameter)
{
    if (const auto* text = std::get_if<std::string>(&parameter))
        sqlite3_bind_text(statement, position, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    else
        sqlite3_bind_int64(statement, position, std::get<std::int64_t>(parameter));
}

Database::Row ReadRow(sqlite3_stmt* statement)
{
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        // The text is fetched before its length, because fetching may convert the value, and the
        // length must be that of the converted text.
        if (const auto* text = sqlite3_column_text(statement, column))
            row[column].assign(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::string& file) : file(file), connection(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite can hand out a handle even when opening fails. Owning it first lets Fail read the
    // message and still gets it closed.
    connection.reset(opened);
    if (result != SQLITE_OK)
        Fail();
    sqlite3_busy_timeout(opened, BusyMilliseconds);
}

void Database::RunScript(const char* statements)
{
    if (sqlite3_exec(connection.get(), statements, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail();
}

std::vector<Database::Row> Database::Run(const std::string& statement,
                                         const std::vector<Parameter>& parameters)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), statement.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        Fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    int position = 0;
    for (const Parameter& parameter : parameters)
        Bind(prepared, ++position, parameter);

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(ReadRow(prepared));
    if (result != SQLITE_DONE)
        Fail();
    return rows;
}

void Database::Transact(const std::function<void()>& work)
{
    // IMMEDIATE takes the write lock at once, so a busy file fails here, before the work has run.
    RunScript("BEGIN IMMEDIATE");
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        // RunScript would throw if the rollback failed and so hide the first error. A failed
        // COMMIT lands here too.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Fail() const
{
    throw std::runtime_error(file + ": " + sqlite3_errmsg(connection.get()));
}

} // namespace zelmo::localserver
