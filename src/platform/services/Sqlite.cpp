/*
 * Runs SQL over one SQLite connection and salvages rows from a damaged table. Both run and
 * readable go through read, which prepares, binds, steps and finalizes one statement and returns a
 * code. To run, a bad code is an error to throw; to readable, it marks a damaged spot, which
 * readsAgain then searches past.
 */
#include "platform/services/Sqlite.h"

#include <array>
#include <iostream>
#include <limits>

namespace orvane {
namespace {

int bindValue(sqlite3_stmt* statement, int index, const Sqlite::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    // The null destructor tells SQLite that the text stays put, so it makes no copy: the
    // parameters must outlive the statement, as they do within read.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), nullptr);
    return sqlite3_bind_null(statement, index);
}

constexpr std::int64_t maxRowid = std::numeric_limits<std::int64_t>::max();

bool isDone(int code) {
    return code == SQLITE_OK || code == SQLITE_DONE;
}

Sqlite::Value column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, index);
    case SQLITE_TEXT:
        // The Value takes a copy, since SQLite's pointer is good only until the next step.
        return reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    default:
        return {};
    }
}

} // namespace

Sqlite::Sqlite(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(file.c_str(), &opened);
    // SQLite can give a handle even when opening fails. Owning it before the check gets it closed,
    // and lets the check read its message.
    database.reset(opened);
    check(code);
    // A statement that meets another connection's lock retries for up to a second before it fails
    // as busy.
    sqlite3_busy_timeout(opened, 1000);
}

std::vector<Sqlite::Row> Sqlite::run(const std::string& sql, const Row& parameters) {
    std::vector<Row> rows;
    check(read(sql, parameters, rows));
    return rows;
}

std::vector<Sqlite::Row> Sqlite::readable(const std::string& table, const std::string& columns) {
    const std::string from = " FROM " + table + " WHERE rowid >= ? ORDER BY rowid";
    const std::string all = "SELECT rowid, " + columns + from;
    const std::string probe = "SELECT rowid" + from + " LIMIT 1";
    std::vector<Row> rows;
    // A missing table or column would fail from every rowid, so no search is begun for it.
    if (!prepares(all))
        return rows;
    std::int64_t start = std::numeric_limits<std::int64_t>::min();
    while (true) {
        const std::size_t before = rows.size();
        if (isDone(read(all, {start}, rows)))
            return rows;
        // The last rowid that read, or the one from which nothing did.
        const auto* done = rows.size() > before ? std::get_if<std::int64_t>(&rows.back()[0]) : &start;
        // If rows 1 to 40 read and 41 to 60 are lost, done is 40 and next is 61. The next start is
        // always past the last one, so the loop ends, and no row is read twice.
        const auto next = done && *done < maxRowid ? readsAgain(probe, *done) : std::nullopt;
        if (!next)
            return rows;
        start = *next;
    }
}

bool Sqlite::prepares(const std::string& sql) {
    sqlite3_stmt* prepared = nullptr;
    const int code = sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &prepared, nullptr);
    sqlite3_finalize(prepared);
    return isDone(code);
}

int Sqlite::read(const std::string& sql, const Row& parameters, std::vector<Row>& rows) {
    sqlite3_stmt* prepared = nullptr;
    int code = sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &prepared, nullptr);
    const Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);
    for (int i = 0; isDone(code) && i < std::ssize(parameters); ++i)
        code = bindValue(prepared, i + 1, parameters[i]);
    if (!isDone(code))
        return code;
    // Rows added before an error stay in the list, and readable relies on that to see how far it
    // got.
    while ((code = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(prepared); ++i)
            row.push_back(column(prepared, i));
    }
    return code;
}

// Steps that double from where it failed find a rowid from which the table reads, and halving them finds the least.
// They are counted without a sign, since the rowids run from far below 0 to far above.
std::optional<std::int64_t> Sqlite::readsAgain(const std::string& probe, std::int64_t failed) {
    const auto at = [failed](std::uint64_t past) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(failed) + past);
    };
    const auto reads = [&](std::uint64_t past) {
        std::vector<Row> ignored;
        // A probe that finds no row ends with SQLITE_DONE and counts as reading, so a search that
        // passes the last row succeeds and the next round of readable finishes.
        return isDone(read(probe, {at(past)}, ignored));
    };
    // Unsigned wrapping gives the true distance even from a negative rowid. The caller ensures
    // that it is at least 1, so the first step fits.
    const std::uint64_t room = static_cast<std::uint64_t>(maxRowid) - static_cast<std::uint64_t>(failed);
    std::uint64_t failing = 0;
    std::uint64_t step = 1;
    for (; !reads(failing + step); step *= 2) {
        failing += step;
        // The next step is twice this one. Dividing the room, rather than doubling the step, keeps
        // the test from overflowing.
        if (step > (room - failing) / 2)
            return std::nullopt;
    }
    std::uint64_t reading = failing + step;
    // Here failing was probed and did not read, while reading did. With 40 failed and 61 the first
    // to read, the steps fail at 1, 3, 7 and 15 and read at 31; halving tries 23, 19, 21 and 20,
    // and leaves 21, which is rowid 61.
    while (reading - failing > 1) {
        const std::uint64_t middle = failing + (reading - failing) / 2;
        (reads(middle) ? reading : failing) = middle;
    }
    return at(reading);
}

std::uint32_t Sqlite::changeCounter() {
    sqlite3_file* opened = nullptr;
    check(sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_FILE_POINTER, &opened));
    std::array<unsigned char, 4> counter{};
    // Read through the connection's own handle: closing another handle of the file would drop the connection's locks.
    if (opened == nullptr || opened->pMethods == nullptr)
        throw Error(SQLITE_MISUSE, "the file is not open");
    // The counter is four bytes at offset 24, high byte first, so 0, 0, 1, 2 gives 258. On a short
    // read SQLite fills what is missing with zeros.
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
    // The empty path gets the loop its first round. If game.sqlite.damaged-1 exists, game.sqlite
    // becomes game.sqlite.damaged-2.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, failure); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    std::filesystem::rename(file, aside, failure);
    if (failure)
        return std::nullopt;
    std::cerr << "Orvane: " << what << " was damaged; " << then << ", and keeping it as " << aside.string() << '\n';
    return aside;
}

void Sqlite::check(int code) const {
    // The message belongs to the connection's latest call, so a code must be checked before the
    // connection is used again.
    if (!isDone(code))
        throw Error(code, sqlite3_errmsg(database.get()));
}

} // namespace orvane
