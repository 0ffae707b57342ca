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
    fresh.run("PRAGMA synchronous = EXTRA");
    fresh.run("CREATE TABLE IF NOT EXISTS scores (board INTEGER, username TEXT, score INTEGER, time INTEGER) STRICT");
    fresh.run("CREATE INDEX IF NOT EXISTS recent ON scores (board, time)");
    return opened.emplace(std::move(fresh));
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
    moveAside(file, "the score board");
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
    const std::lock_guard lock(mutex);
    auto records = nlohmann::ordered_json::array();
    // Rows written by hand or by an older server may hold anything.
    for (const Sqlite::Row& row :
         database().run("SELECT username, score FROM scores WHERE board = ? AND time >= ? AND typeof(username) = "
                        "'text' AND typeof(score) = 'integer' ORDER BY score DESC, rowid LIMIT ?",
                        {board, since, std::int64_t{rowsPerBoard}}))
        if (const auto& name = std::get<std::string>(row[0]); isUtf8(name))
            records.push_back({{"username", name}, {"score", std::get<std::int64_t>(row[1])}});
    return records.dump();
}

} // namespace orvane
