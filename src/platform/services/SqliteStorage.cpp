#include "platform/services/SqliteStorage.h"

#include "platform/services/FolderLock.h"
#include "platform/services/Sqlite.h"

#include <sys/stat.h>

#include <future>
#include <iostream>
#include <utility>

namespace orvane {
namespace {

namespace fs = std::filesystem;

// A Boolean goes to disk as an integer and a number as a real. An integer comes back as it is, since an older or
// hand-edited save may hold a number that way.
Sqlite::Value toColumn(const Store::Value& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return std::int64_t{*flag};
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return *whole;
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    return std::get<std::string>(value);
}

std::optional<Store::Value> fromColumn(const Sqlite::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return *whole;
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return {};
}

// How the file stood after the store last read or wrote it. One that stands otherwise was written by another, or made
// anew, and may lack what the store wrote before.
struct Stamp {
    dev_t device;
    ino_t inode;
    off_t size;
    std::int64_t modified;

    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return Stamp{status.st_dev, status.st_ino, status.st_size,
                 status.st_mtim.tv_sec * std::int64_t{1'000'000'000} + status.st_mtim.tv_nsec};
}

// Whether writes keep the table in the game's form: a row for each key, and nothing asked of a row but its key and
// value. Names read from the file reach SQLite only as values.
bool writable(Sqlite& database) {
    return database.run("SELECT EXISTS (SELECT 1 FROM pragma_index_list('store') AS i WHERE i.\"unique\" AND NOT "
                        "i.partial AND (SELECT lower(group_concat(name)) FROM pragma_index_info(i.name)) = 'key') "
                        "AND NOT EXISTS (SELECT 1 FROM pragma_table_info('store') WHERE \"notnull\" AND "
                        "dflt_value IS NULL AND lower(name) NOT IN ('key', 'value'))") ==
           std::vector<Sqlite::Row>{{std::int64_t{1}}};
}

// Keeps the table as it was under the first free name of its kind, and gives that name.
std::string setAside(Sqlite& database) {
    std::string name;
    for (int number = 1;
         name.empty() || !database.run("SELECT 1 FROM sqlite_master WHERE lower(name) = ?", {name}).empty(); ++number)
        name = "store_aside_" + std::to_string(number);
    database.run("ALTER TABLE store RENAME TO " + name);
    return name;
}

bool noDatabase(const Sqlite::Error& fault) {
    return fault.code == SQLITE_CORRUPT || fault.code == SQLITE_NOTADB;
}

// Keeps the rows of the game's form, in order, so that of two rows with the same key the later stands.
void keep(std::map<std::string, Store::Value, std::less<>>& values, const Sqlite::Value& key,
          const Sqlite::Value& value) {
    if (const auto found = fromColumn(value); found && std::holds_alternative<std::string>(key))
        values[std::get<std::string>(key)] = *found;
}

class SqliteStore : public Store {
public:
    SqliteStore(fs::path path, FolderLock* lock)
        : file(std::move(path)), lock(lock), takings(lock ? lock->takings() : 0) {
        try {
            load();
        } catch (const Sqlite::Error& fault) {
            // At a start, one without the table and its columns is no save either.
            const bool damaged = noDatabase(fault) || fault.code == SQLITE_ERROR;
            values = damaged ? readable() : decltype(values){};
            if (!damaged || !moveAside(file, "the saved data")) {
                values.clear();
                giveUp(fault.what());
            } else if (!values.empty()) {
                // What still read is the store now, and a fresh file holds it from the start.
                save();
            }
        }
    }

    ~SqliteStore() override { settle(); }
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void save() override {
        settle();
        if (!due())
            return;
        Attempt done = attempt(take());
        // Every value is at hand here, so a file that turns out to lack the rest gets them at once.
        if (done.stale) {
            settle(done);
            done = attempt(take());
        }
        settle(done);
    }

    // A write that is still under way has the disk to itself; what this one would have written is left changed, for
    // the next flush.
    bool saveAside() override {
        if (underWay.valid() && underWay.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        settle();
        if (due())
            underWay = std::async(std::launch::async, [this, batch = take()] { return attempt(batch); }).share();
        return true;
    }

    // A write under way may still bring what it took.
    [[nodiscard]] bool failed() const override {
        if (underWay.valid())
            return underWay.wait_for(std::chrono::seconds(0)) == std::future_status::ready && !underWay.get().wrote();
        return unwritten;
    }

private:
    void load() {
        std::error_code unknown;
        if (file.empty() || !fs::exists(file, unknown))
            return;
        Sqlite database(file);
        // A first flush that was cut short leaves a sound file with nothing in it.
        if (database.run("SELECT 1 FROM sqlite_master").empty())
            return;
        if (database.run("PRAGMA integrity_check(1)") != std::vector<Sqlite::Row>{{"ok"}})
            throw Sqlite::Error(SQLITE_CORRUPT, "it is damaged");
        for (const Sqlite::Row& row : database.run("SELECT key, value FROM store"))
            keep(values, row[0], row[1]);
        whole = !writable(database);
        stamp = stampOf(file);
    }

    // Of a damaged file, the rows that still read.
    [[nodiscard]] decltype(values) readable() const {
        decltype(values) found;
        try {
            for (const Sqlite::Row& row : Sqlite(file).readable("store", "key, value"))
                keep(found, row[1], row[2]);
        } catch (const Sqlite::Error&) {
        }
        return found;
    }

    [[nodiscard]] bool due() const { return !file.empty() && (whole || !changedKeys.empty()); }

    // What a write is to bring: the values that changed, or every one where the file may lack the rest.
    struct Batch {
        decltype(values) rows;
        bool whole;
        std::optional<Stamp> stamp; // of the file that the rows add to
        int takings;                // of the folder's lock, when the store last read or wrote the file
    };

    Batch take() {
        whole = whole || stampOf(file) != stamp;
        Batch batch{{}, whole, stamp, takings};
        if (whole)
            batch.rows = values;
        else
            for (const std::string& key : changedKeys)
                batch.rows.emplace(key, values.at(key));
        handed = std::exchange(changedKeys, {});
        return batch;
    }

    // What came of a write. It reads nothing that the game changes, so it may run on another thread.
    struct Attempt {
        std::optional<Stamp> stamp;
        int takings = 0;
        std::optional<std::string> fault;
        bool stale = false; // it found the file otherwise than the last write left it, with only what changed
        bool letGo = false; // the folder, for good

        [[nodiscard]] bool wrote() const { return !fault && !stale && !letGo; }
    };

    Attempt attempt(const Batch& batch) const {
        try {
            if (lock && !holdFolder(batch))
                return {.letGo = true};
            const int taken = lock ? lock->takings() : 0;
            if (!write(batch))
                return {.stale = true};
            return {.stamp = stampOf(file), .takings = taken};
        } catch (const std::runtime_error& fault) {
            return {.fault = fault.what()};
        }
    }

    // False where this copy lets go of the folder. Another copy may have saved in a folder that was made anew while
    // this one did not hold it: a file there that this store did not leave is that copy's, and must not be undone.
    bool holdFolder(const Batch& batch) const {
        if (!lock->hold())
            return false;
        if (const auto found = stampOf(file); lock->takings() != batch.takings && found && found != batch.stamp) {
            lock->letGo();
            return false;
        }
        return true;
    }

    void settle(const Attempt& done) {
        if (done.letGo) {
            file.clear();
        } else if (done.wrote()) {
            stamp = done.stamp;
            takings = done.takings;
            whole = false;
        } else {
            changedKeys.merge(handed);
            whole = whole || done.stale;
        }
        unwritten = !file.empty() && !done.wrote();
        handed.clear();
        if (done.fault && !std::exchange(complained, true))
            std::cerr << "Orvane: cannot save to " << file.string() << ": " << *done.fault << '\n';
    }

    // Waits for a write under way.
    void settle() {
        if (underWay.valid())
            settle(std::exchange(underWay, {}).get());
    }

    // False, with nothing written, where the rows are only what changed and the file is not as the last write left
    // it. A file that is no database is moved aside, as a start would, so a new one takes the rows only if they are
    // all.
    bool write(const Batch& batch) const {
        fs::create_directories(file.parent_path());
        try {
            return writeInto(batch);
        } catch (const Sqlite::Error& fault) {
            if (!noDatabase(fault) || !moveAside(file, "the saved data", "writing afresh what the game holds"))
                throw;
        }
        return writeInto(batch);
    }

    // Closing the connection rolls back whatever was not committed.
    bool writeInto(const Batch& batch) const {
        Sqlite database(file);
        database.run("PRAGMA synchronous = EXTRA");
        database.run("BEGIN IMMEDIATE");
        if (!batch.whole && stampOf(file) != batch.stamp)
            return false;
        // Only a write of every value may leave the old table behind.
        std::optional<std::string> kept;
        if (batch.whole &&
            !database.run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = 'store'").empty() &&
            !writable(database))
            kept = setAside(database);
        database.run("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value)");
        for (const auto& [key, value] : batch.rows)
            database.run("REPLACE INTO store (key, value) VALUES (?, ?)", {key, toColumn(value)});
        database.run("COMMIT");
        if (kept)
            std::cerr
                << "Orvane: the saved data in " << file.string()
                << " was in a table that the game cannot keep writing; it writes one of its own, and keeps that as "
                << *kept << '\n';
        return true;
    }

    // What can't be read must not be written over.
    void giveUp(const std::string& why) {
        std::cerr << "Orvane: cannot read " << file.string() << ", so nothing will be saved: " << why << '\n';
        file.clear();
    }

    fs::path file;
    FolderLock* lock;
    int takings;
    bool whole = true; // the next write must bring every value
    std::optional<Stamp> stamp;
    decltype(changedKeys) handed; // to a write under way, and given back if it fails
    bool unwritten = false;       // by the last write that ended
    bool complained = false;
    std::shared_future<Attempt> underWay;
};

} // namespace

SqliteStorage::~SqliteStorage() {
    for (const auto& [name, store] : stores)
        store->flush();
}

Store& SqliteStorage::open(std::string_view name) {
    auto& store = stores[std::string(name)];
    if (!store)
        store = std::make_unique<SqliteStore>(
            directory.empty() ? fs::path() : directory / (std::string(name) + ".sqlite"), lock);
    return *store;
}

} // namespace orvane
