#include "platform/services/Sqlite.h"

#include <array>
#include <iostream>

namespace orvane {
namespace {

int bindValue(sqlite3_stmt* statement, int index, const Sqlite::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), nullptr);
    return sqlite3_bind_null(statement, index);
}

Sqlite::Value column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, index);
    case SQLITE_TEXT:
        return reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    default:
        return {};
    }
}

} // namespace

Sqlite::Sqlite(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    check(code);
    sqlite3_busy_timeout(opened, 1000);
}

std::vector<Sqlite::Row> Sqlite::run(const std::string& sql, const Row& parameters) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &prepared, nullptr));
    const Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);
    for (int i = 0; i < std::ssize(parameters); ++i)
        check(bindValue(prepared, i + 1, parameters[i]));
    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(prepared); ++i)
            row.push_back(column(prepared, i));
    }
    check(code);
    return rows;
}

std::uint32_t Sqlite::changeCounter() {
    sqlite3_file* opened = nullptr;
    check(sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_FILE_POINTER, &opened));
    std::array<unsigned char, 4> counter{};
    // Read through the connection's own handle: closing another handle of the file would drop the connection's locks.
    if (opened == nullptr || opened->pMethods == nullptr)
        throw Error(SQLITE_MISUSE, "the file is not open");
    if (const int code = opened->pMethods->xRead(opened, counter.data(), counter.size(), 24);
        code != SQLITE_OK && code != SQLITE_IOERR_SHORT_READ)
        throw Error(code, "cannot read the header of the file");
    return std::uint32_t{counter[0]} << 24 | std::uint32_t{counter[1]} << 16 | std::uint32_t{counter[2]} << 8 |
           counter[3];
}

void Sqlite::keepLogAtClose() {
    check(sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view what,
                                               std::string_view then) {
    std::filesystem::path aside;
    std::error_code failure;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, failure); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    std::filesystem::rename(file, aside, failure);
    if (failure)
        return std::nullopt;
    std::cerr << "Orvane: " << what << " was damaged; " << then << ", and keeping it as " << aside.string() << '\n';
    return aside;
}

void Sqlite::check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throw Error(code, sqlite3_errmsg(database.get()));
}

} // namespace orvane
