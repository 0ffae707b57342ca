#pragma once

#include "platform/base/Owned.h"

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace orvane {

// One connection to an SQLite file. Whatever goes wrong is thrown as an Error.
class Sqlite {
public:
    // A column's value; the monostate stands for NULL and for blobs.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    struct Error : std::runtime_error {
        Error(int code, const std::string& what) : std::runtime_error(what), code(code) {}
        int code;
    };

    explicit Sqlite(const std::filesystem::path& file);

    // Runs one statement with its parameters bound.
    std::vector<Row> run(const std::string& sql, const Row& parameters = {});
    // The change counter in the header of the file itself, as the disk holds it, whatever the log beside it holds;
    // zero where the file is shorter than its header.
    std::uint32_t changeCounter();
    // Closing leaves the log beside the file as it is, rather than writing it into the file and deleting it.
    void keepLogAtClose();

    // The rows of a table that still read where pages of its file are damaged, in the order of their rowids, each
    // with its rowid first and then those columns. A damaged page costs the rows on it and those reached only through
    // it; a table or a column that can't be found, all of them.
    std::vector<Row> readable(const std::string& table, const std::string& columns);

private:
    // Whether the statement's tables and columns are there to be read.
    bool prepares(const std::string& sql);
    // Adds the rows it reads, and gives the code that ended the reading.
    int read(const std::string& sql, const Row& parameters, std::vector<Row>& rows);
    // The least rowid past one that read or failed from which the table reads again, if there is one.
    std::optional<std::int64_t> readsAgain(const std::string& probe, std::int64_t failed);
    void check(int code) const;

    Owned<sqlite3, sqlite3_close> database;
};

// Renames a damaged file to the first free name that ends in .damaged-N, and says so in one line on stderr, with what
// comes of it; gives that name, or none where the file could not be renamed.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view what,
                                               std::string_view then = "starting afresh");

} // namespace orvane
