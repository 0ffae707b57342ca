#include "ScoreTable.h"

#include "Periods.h"
#include "online/ScoreProtocol.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <iostream>

namespace orvane {

void ScoreTable::open() {
    const std::unique_lock whole(generation);
    if (opened && stillThere())
        return;
    readers.clear();
    if (opened) {
        std::cerr << "Orvane's score board: " << file.string()
                  << " was deleted or replaced; going on with the board that is there now\n";
        // SQLite leaves the log of a file that has gone from its path where it was, and the file now there would take
        // it for its own; so it is emptied first.
        if (opened->run("PRAGMA wal_checkpoint(TRUNCATE)").at(0).at(0) != Sqlite::Value(std::int64_t{0}))
            throw std::runtime_error("the old score board " + file.string() + " is still in use elsewhere");
        opened.reset();
    }
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Sqlite fresh(file);
    // Readers see the last whole write and never wait for the next one.
    if (!inMemory())
        fresh.run("PRAGMA journal_mode = WAL");
    fresh.run("PRAGMA synchronous = EXTRA");
    fresh.run("CREATE TABLE IF NOT EXISTS scores (board INTEGER, username TEXT, score INTEGER, time INTEGER) STRICT");
    indexForPeriods(fresh);
    struct stat found {};
    if (!inMemory() && stat(file.c_str(), &found) != 0)
        throw std::runtime_error("the score board " + file.string() + " vanished as it was opened");
    identity = {found.st_dev, found.st_ino};
    opened.emplace(std::move(fresh));
}

bool ScoreTable::stillThere() const {
    struct stat found {};
    return inMemory() ||
           (stat(file.c_str(), &found) == 0 && found.st_dev == identity.device && found.st_ino == identity.inode);
}

void ScoreTable::whileCurrent(const std::function<bool()>& done) {
    for (;;) {
        {
            const std::shared_lock shared(generation);
            if (opened && stillThere() && done())
                return;
        }
        open();
    }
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

void ScoreTable::add(std::int64_t board, const std::string& username, std::int64_t score, std::int64_t time) {
    // Written into a file that has gone from the path meanwhile, the score would go with it; so it is written again.
    whileCurrent([&] {
        const std::lock_guard lock(mutex);
        opened->run("INSERT INTO scores VALUES (?, ?, ?, ?)", {board, username, score, time});
        return stillThere();
    });
}

std::string ScoreTable::best(std::int64_t board, std::int64_t since) {
    std::vector<Sqlite::Row> rows;
    whileCurrent([&] {
        if (inMemory()) {
            const std::lock_guard lock(mutex);
            rows = bestSince(*opened, board, since);
            return true;
        }
        try {
            Sqlite reader = takeReader();
            rows = bestSince(reader, board, since);
            giveBack(std::move(reader));
        } catch (const Sqlite::Error&) {
            // A reader that came after the file went finds an empty one in its place.
            if (stillThere())
                throw;
            return false;
        }
        return true;
    });
    auto records = nlohmann::ordered_json::array();
    for (const Sqlite::Row& row : rows)
        if (const auto& name = std::get<std::string>(row[0]); isUtf8(name))
            records.push_back({{"username", name}, {"score", std::get<std::int64_t>(row[1])}});
    return records.dump();
}

} // namespace orvane
