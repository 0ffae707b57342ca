#include "platform/services/Sqlite.h"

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

bool moveAside(const std::filesystem::path& file, std::string_view what, std::string_view then) {
    std::filesystem::path aside;
    std::error_code failure;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, failure); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    std::filesystem::rename(file, aside, failure);
    if (!failure)
        std::cerr << "Orvane: " << what << " was damaged; " << then << ", and keeping it as " << aside.string() << '\n';
    return !failure;
}

void Sqlite::check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throw Error(code, sqlite3_errmsg(database.get()));
}

} // namespace orvane
