#include "ScoreTable.h"

#include "online/ScoreProtocol.h"

#include <nlohmann/json.hpp>

namespace orvane {

Sqlite& ScoreTable::database() {
    if (opened)
        return *opened;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Sqlite fresh(file);
    // Readers see the last whole write and never wait for the next one.
    if (!inMemory())
        fresh.run("PRAGMA journal_mode = WAL");
    fresh.run("PRAGMA synchronous = EXTRA");
    fresh.run("CREATE TABLE IF NOT EXISTS scores (board INTEGER, username TEXT, score INTEGER, time INTEGER) STRICT");
    fresh.run("CREATE INDEX IF NOT EXISTS recent ON scores (board, time)");
    // Serves the top of a board directly, however many scores it has had.
    fresh.run("CREATE INDEX IF NOT EXISTS best ON scores (board, score DESC, time)");
    opened.emplace(std::move(fresh));
    ready = true;
    return *opened;
}

Sqlite ScoreTable::takeReader() {
    {
        const std::lock_guard lock(readersMutex);
        if (!readers.empty()) {
            Sqlite reader = std::move(readers.back());
            readers.pop_back();
            return reader;
        }
    }
    return Sqlite(file);
}

void ScoreTable::giveBack(Sqlite reader) {
    const std::lock_guard lock(readersMutex);
    readers.push_back(std::move(reader));
}

void ScoreTable::startAfreshIfDamaged(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing))
        return;
    try {
        if (Sqlite(file).run("PRAGMA integrity_check(1)") == std::vector<Sqlite::Row>{{"ok"}})
            return;
    } catch (const Sqlite::Error& fault) {
        if (fault.code != SQLITE_CORRUPT && fault.code != SQLITE_NOTADB)
            return;
    }
    if (!moveAside(file, "the score board"))
        return;
    // What the damaged file left unwritten goes with it, or it would be written into the new one.
    int last = 1;
    while (std::filesystem::exists(file.string() + ".damaged-" + std::to_string(last + 1), missing))
        ++last;
    for (const std::string suffix : {"-wal", "-shm"})
        std::filesystem::rename(file.string() + suffix, file.string() + ".damaged-" + std::to_string(last) + suffix,
                                missing);
}

void ScoreTable::open() {
    const std::lock_guard lock(mutex);
    database();
}

void ScoreTable::add(std::int64_t board, const std::string& username, std::int64_t score, std::int64_t time) {
    const std::lock_guard lock(mutex);
    database().run("INSERT INTO scores VALUES (?, ?, ?, ?)", {board, username, score, time});
}

std::string ScoreTable::best(std::int64_t board, std::int64_t since) {
    // Rows written by hand or by an older server may hold anything.
    const std::string query = "SELECT username, score FROM scores INDEXED BY best WHERE board = ? AND time >= ? AND "
                              "typeof(score) = 'integer' AND typeof(username) = 'text' "
                              "ORDER BY score DESC, time, rowid LIMIT ?";
    const Sqlite::Row parameters{board, since, std::int64_t{rowsPerBoard}};
    std::vector<Sqlite::Row> rows;
    if (inMemory()) {
        const std::lock_guard lock(mutex);
        rows = database().run(query, parameters);
    } else {
        if (!ready)
            open();
        Sqlite reader = takeReader();
        rows = reader.run(query, parameters);
        giveBack(std::move(reader));
    }
    auto records = nlohmann::ordered_json::array();
    for (const Sqlite::Row& row : rows)
        if (const auto& name = std::get<std::string>(row[0]); isUtf8(name))
            records.push_back({{"username", name}, {"score", std::get<std::int64_t>(row[1])}});
    return records.dump();
}

} // namespace orvane
