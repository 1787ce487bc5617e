#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace zelmo::localserver {

/// An SQLite file. Values reach a statement only as bound parameters. Failures throw `std::runtime_error`.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string>;
    /// One result row, every column as text; NULL reads as empty text.
    using Row = std::vector<std::string>;

    explicit Database(const std::string& file);

    void RunScript(const char* statements);
    std::vector<Row> Run(const std::string& statement, const std::vector<Parameter>& parameters = {});
    /// Keeps all of the work's changes, or none if it throws.
    void Transact(const std::function<void()>& work);

private:
    [[noreturn]] void Fail() const;

    std::string file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace zelmo::localserver
