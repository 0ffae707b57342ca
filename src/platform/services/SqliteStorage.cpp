#include "platform/services/SqliteStorage.h"

#include "platform/services/Sqlite.h"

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

class SqliteStore : public Store {
public:
    explicit SqliteStore(fs::path path) : file(std::move(path)) {
        try {
            load();
        } catch (const Sqlite::Error& fault) {
            values.clear();
            const bool damaged =
                fault.code == SQLITE_CORRUPT || fault.code == SQLITE_NOTADB || fault.code == SQLITE_ERROR;
            if (!damaged || !moveAside(file, "the saved data"))
                giveUp(fault.what());
        }
        saved = values;
    }

    ~SqliteStore() override { settle(); }
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void save() override {
        settle();
        if (due())
            settle(attempt(values));
    }

    // A write that is still under way has the disk to itself; what this one would have written is left changed, for
    // the next flush.
    bool saveAside() override {
        if (underWay.valid() && underWay.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        settle();
        if (due())
            underWay =
                std::async(std::launch::async, [this, copy = values]() mutable { return attempt(std::move(copy)); });
        return true;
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
            if (const auto value = fromColumn(row[1]); value && std::holds_alternative<std::string>(row[0]))
                values[std::get<std::string>(row[0])] = *value;
        written = true;
    }

    [[nodiscard]] bool due() const { return !file.empty() && (values != saved || !written); }

    // What was written, or why nothing was. It reads nothing that the game changes, so it may run on another thread.
    struct Attempt {
        decltype(values) written;
        std::optional<std::string> fault;
    };

    Attempt attempt(decltype(values) copy) const {
        try {
            write(copy);
            return {std::move(copy), std::nullopt};
        } catch (const std::runtime_error& fault) {
            return {{}, fault.what()};
        }
    }

    void settle(Attempt done) {
        if (!done.fault) {
            saved = std::move(done.written);
            written = true;
        } else if (!std::exchange(complained, true)) {
            std::cerr << "Orvane: cannot save to " << file.string() << ": " << *done.fault << '\n';
        }
    }

    // Waits for a write under way.
    void settle() {
        if (underWay.valid())
            settle(underWay.get());
    }

    // Closing the connection rolls back whatever was not committed.
    void write(const decltype(values)& copy) const {
        fs::create_directories(file.parent_path());
        Sqlite database(file);
        database.run("PRAGMA synchronous = EXTRA");
        database.run("BEGIN IMMEDIATE");
        database.run("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value)");
        for (const auto& [key, value] : copy)
            database.run("REPLACE INTO store (key, value) VALUES (?, ?)", {key, toColumn(value)});
        database.run("COMMIT");
    }

    // What can't be read must not be written over.
    void giveUp(const std::string& why) {
        std::cerr << "Orvane: cannot read " << file.string() << ", so nothing will be saved: " << why << '\n';
        file.clear();
    }

    fs::path file;
    decltype(values) saved;
    bool written = false;
    bool complained = false;
    std::future<Attempt> underWay;
};

} // namespace

SqliteStorage::~SqliteStorage() {
    for (const auto& [name, store] : stores)
        store->flush();
}

Store& SqliteStorage::open(std::string_view name) {
    auto& store = stores[std::string(name)];
    if (!store)
        store =
            std::make_unique<SqliteStore>(directory.empty() ? fs::path() : directory / (std::string(name) + ".sqlite"));
    return *store;
}

} // namespace orvane
