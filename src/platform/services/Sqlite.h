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

private:
    void check(int code) const;

    Owned<sqlite3, sqlite3_close> database;
};

// Renames a damaged file to the first free name that ends in .damaged-N, and says so in one line on stderr, with what
// comes of it; gives that name, or none where the file could not be renamed.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view what,
                                               std::string_view then = "starting afresh");

} // namespace orvane
