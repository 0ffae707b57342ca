#pragma once

#include "platform/services/Sqlite.h"

#include <mutex>
#include <optional>

namespace orvane {

// The scores of all boards, in one SQLite file that is opened when it is first needed. Any thread may use it.
class ScoreTable {
public:
    explicit ScoreTable(std::filesystem::path file) : file(std::move(file)) {}

    // A file that is damaged, or no database at all, is moved aside, so that the board starts afresh.
    static void startAfreshIfDamaged(const std::filesystem::path& file);

    void open();
    // The score is on the disk when this returns. Times are milliseconds since 1970.
    void add(std::int64_t board, const std::string& username, std::int64_t score, std::int64_t time);
    // A JSON array of the best since then; of equal scores the earlier comes first.
    std::string best(std::int64_t board, std::int64_t since);

private:
    Sqlite& database();

    std::filesystem::path file;
    std::mutex mutex;
    std::optional<Sqlite> opened;
};

} // namespace orvane
