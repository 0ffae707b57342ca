/*
 * Puts a store through what can befall its SQLite file and checks what a newly opened storage
 * reads back: odd tables, damaged pages, a full disk, failed writes and a killed process. The
 * tests share the idea of a generation, a number that fill() writes along with forty rows that
 * repeat it. save() writes one by letting its storage go, and saved() opens the file afresh and
 * accepts the generation only if all those rows agree. A mix of two flushes therefore shows up as
 * -1.
 */
#include "platform/services/Sqlite.h"
#include "platform/services/SqliteStorage.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

namespace orvane {
namespace {

constexpr int rowCount = 40;

// Generation 2 gives "2" and 3000 dots. A page of 4096 bytes has room for only one such row.
std::string row(int generation) {
    return std::to_string(generation) + std::string(3000, '.');
}

// Enough data for many pages, so that half a flush would show.
void fill(Store& store, int generation) {
    store.setNumber("generation", generation);
    for (int i = 0; i < rowCount; ++i)
        store.setText(std::to_string(i), row(generation));
}

struct SavedStore : testing::Test {
    // Nothing is flushed here by name: the storage is a temporary, and its end at the semicolon
    // brings the values to disk.
    void save(int generation) const { fill(SqliteStorage(folder.path).open("game"), generation); }

    // The generation on disk, or -1 if there is none or its rows disagree.
    [[nodiscard]] int saved() const {
        SqliteStorage storage(folder.path);
        const Store& store = storage.open("game");
        // A store with no generation needs no case of its own, since its missing rows differ from
        // row(-1) and give -1 as well.
        const int generation = static_cast<int>(store.number("generation").value_or(-1));
        for (int i = 0; i < rowCount; ++i)
            if (store.text(std::to_string(i)) != row(generation))
                return -1;
        return generation;
    }

    // Meant for a forked child, which runs until it is killed. Each flush carries one whole
    // generation, the first being one above the number passed in.
    [[noreturn]] void flushForEver(int generation) const {
        SqliteStorage storage(folder.path);
        while (true) {
            fill(storage.open("game"), ++generation);
            storage.open("game").flush();
        }
    }

    ScratchFolder folder;
};

TEST_F(SavedStore, KeepsEachTypeWithoutAnExplicitFlush) {
    // Serves as both key and value; a statement pasted together from it would end at the quote.
    const std::string awkward = "Zoë'); DROP TABLE store; --";
    {
        // Neither of these two folders exists yet, so opening the store has to make them.
        SqliteStorage storage(folder.path / "new" / "folder");
        Store& store = storage.open("game");
        store.setFlag("flag", false);
        store.setNumber("whole", 1);
        store.setNumber("fraction", 0.1);
        store.setText("digits", "12");
        store.setText(awkward, awkward);
    }
    SqliteStorage storage(folder.path / "new" / "folder");
    const Store& store = storage.open("game");
    // The getters give optionals, so this fails for a missing flag as well as for a true one.
    EXPECT_EQ(store.flag("flag"), false);
    EXPECT_EQ(store.number("whole"), 1);
    EXPECT_EQ(store.number("fraction"), 0.1);
    EXPECT_EQ(store.text("digits"), "12");
    EXPECT_EQ(store.text(awkward), awkward);

    // Some reads cross types: the number 1 is a true flag and the text "12" is the number 12. Text
    // that is no number gives nothing, and a number is not given as text.
    EXPECT_EQ(store.flag("whole"), true);
    EXPECT_EQ(store.number("digits"), 12);
    EXPECT_FALSE(store.number(awkward));
    EXPECT_FALSE(store.text("whole"));
    EXPECT_FALSE(storage.open("other").number("whole"));
}

// As an older or hand-edited save may hold them, or a table whose values were declared to be text.
TEST_F(SavedStore, ANumberReadsAsANumberWhateverSqliteTypeHoldsIt) {
    struct Case {
        std::string column;
        Sqlite::Value total;
        Sqlite::Value on;
    };
    // A column of no declared type keeps each value as it was bound, while a TEXT column turns the
    // integer 500 into '500' and the real 500.0 into '500.0'.
    const std::vector<Case> cases{{"", std::int64_t{500}, std::int64_t{1}},
                                  {"", 500.0, 1.0},
                                  {"", "500", "1"},
                                  {"", " 500 ", " 1.0"},
                                  {"", "5e2", "+1"},
                                  {"TEXT", std::int64_t{500}, std::int64_t{1}},
                                  {"TEXT", 500.0, 1.0}};
    for (const Case& saved : cases) {
        std::filesystem::remove(folder.path / "game.sqlite");
        Sqlite(folder.path / "game.sqlite")
            .run("CREATE TABLE store (key TEXT PRIMARY KEY, value " + saved.column + ")");
        // The word begins with a digit, so a reader that stopped at the first other character
        // would wrongly take it for 5.
        Sqlite(folder.path / "game.sqlite")
            .run("INSERT INTO store VALUES ('total', ?), ('off', 0), ('on', ?), ('word', '5 hundred')",
                 {saved.total, saved.on});
        // The first run also writes to the file, so the second shows that the old values still
        // read the same after a flush.
        for (int run = 0; run < 2; ++run) {
            SqliteStorage storage(folder.path);
            Store& store = storage.open("game");
            const auto shown = testing::PrintToString(saved.total) + " in a column of type '" + saved.column + "'";
            EXPECT_EQ(store.number("total"), 500) << shown << ", run " << run;
            EXPECT_EQ(store.flag("off"), false) << shown;
            EXPECT_EQ(store.flag("on"), true) << shown;
            EXPECT_EQ(store.number("word"), std::nullopt) << shown;
            EXPECT_EQ(store.text("word"), "5 hundred") << shown;
            store.setNumber("other", run);
        }
    }
}

// As a tool or a later version might leave the table.
TEST_F(SavedStore, KeepsWritingToATableOfOtherColumns) {
    // The second table has its columns the other way round, so an insert that relied on their
    // order would put keys where values belong.
    const std::vector<std::vector<std::string>> changes{
        {"ALTER TABLE store ADD COLUMN note TEXT"},
        {"DROP TABLE store", "CREATE TABLE store (value, key TEXT PRIMARY KEY)"}};
    for (const auto& change : changes) {
        std::filesystem::remove(folder.path / "game.sqlite");
        save(1);
        for (const std::string& statement : change)
            Sqlite(folder.path / "game.sqlite").run(statement);
        save(2);
        EXPECT_EQ(saved(), 2) << change.back();
        save(3);
        EXPECT_EQ(saved(), 3) << change.back();
        // Still a single table: these changes can be written to, so nothing is set aside.
        EXPECT_EQ(Sqlite(folder.path / "game.sqlite").run("SELECT count(*) FROM sqlite_master WHERE type = 'table'"),
                  std::vector<Sqlite::Row>{{std::int64_t{1}}})
            << change.back();
    }
}

// As a tool might leave the table: every write failing, or adding a row for each key. The game keeps it as it was and
// writes the values that it read from it to a table of its own.
TEST_F(SavedStore, SetsAsideATableThatItCannotKeepWriting) {
    const auto file = folder.path / "game.sqlite";
    // The first table refuses any insert that leaves out origin. The second has nothing to make a
    // key unique, so writing a key again adds a row. The third is unique only in key and value
    // together, so a new value for an old key adds a row too.
    const std::vector<std::pair<std::string, std::string>> tables{
        {"key TEXT PRIMARY KEY, value, origin TEXT NOT NULL", "key, value, 'a tool'"},
        {"key TEXT, value", "key, value"},
        {"key TEXT, value, UNIQUE (key, value)", "key, value"}};
    for (const auto& [columns, copied] : tables) {
        std::filesystem::remove(file);
        save(1);
        // SQLite cannot change the constraints of a table in place, so the rows are copied into a
        // new one that takes over the name.
        for (const std::string& statement :
             {std::string("ALTER TABLE store RENAME TO old"), "CREATE TABLE store (" + columns + ")",
              "INSERT INTO store SELECT " + copied + " FROM old", std::string("DROP TABLE old")})
            Sqlite(file).run(statement);
        const auto before = Sqlite(file).run("SELECT * FROM store");
        for (int generation = 2; generation <= 3; ++generation) {
            save(generation);
            EXPECT_EQ(saved(), generation) << columns;
        }
        // The forty rows and the generation, 41 in all. Two saves that added rows instead of
        // replacing them would give more.
        EXPECT_EQ(Sqlite(file).run("SELECT count(*) FROM store"),
                  std::vector<Sqlite::Row>{{std::int64_t{rowCount + 1}}})
            << columns;
        // Compared after both saves, so neither of them may have written to the table set aside.
        EXPECT_EQ(Sqlite(file).run("SELECT * FROM store_aside_1"), before) << columns;
    }
}

// A flush aside goes on while the game plays. However the two kinds of flush meet, the last values stand.
TEST_F(SavedStore, AFlushAsideEndsBeforeTheNextFlush) {
    SqliteStorage storage(folder.path);
    Store& store = storage.open("game");
    for (int generation = 1; generation <= 20; ++generation) {
        fill(store, generation);
        store.flushAside();
        // On every fifth round the flush comes straight after one aside that may still be running.
        // saved() reads through a second storage, so it sees only what has reached the file.
        if (generation % 5 == 0) {
            store.flush();
            EXPECT_EQ(saved(), generation);
        }
    }
}

// A store of many keys would hold up the game at every flush if each wrote them all.
TEST_F(SavedStore, AFlushWritesOnlyWhatChanged) {
    save(1);
    const auto file = folder.path / "game.sqlite";
    Sqlite(file).run("CREATE TABLE written (key)");
    // The trigger lists the key of each row inserted into the store, so the table shows what the
    // flushes wrote and in what order.
    Sqlite(file).run("CREATE TRIGGER noted AFTER INSERT ON store BEGIN INSERT INTO written VALUES (new.key); END");
    {
        SqliteStorage storage(folder.path);
        Store& store = storage.open("game");
        store.setNumber("generation", 2);
        store.flush();
        store.setText("0", row(2));
        store.flushAside();
    }
    // One key from each flush, in order. The storage is closed by now, so the flush aside has
    // ended, and closing wrote nothing more.
    EXPECT_EQ(Sqlite(file).run("SELECT key FROM written"), (std::vector<Sqlite::Row>{{"generation"}, {"0"}}));
}

// What did not change since the last flush is on disk only while the file is as that flush left it.
TEST_F(SavedStore, AFileDeletedOrPutBackDuringPlayGetsEveryValue) {
    const auto file = folder.path / "game.sqlite";
    const auto older = folder.path / "older";
    // The rename puts a different file in place in one step, as restoring a backup may, instead of
    // writing into the one that the store knows.
    const auto putBack = [&] {
        std::filesystem::copy_file(older, folder.path / "copy");
        std::filesystem::rename(folder.path / "copy", file);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"deleted", [&] { std::filesystem::remove(file); }}, {"put back", putBack}};
    save(1);
    std::filesystem::copy_file(file, older);
    for (const auto& [what, change] : changes) {
        for (const bool aside : {false, true}) {
            {
                SqliteStorage storage(folder.path);
                Store& store = storage.open("game");
                fill(store, 2);
                store.flush();
                change();
                // Only this value has changed since the flush. Writing it alone would leave a
                // deleted file without rows, and the older file with the rows of generation 1, so
                // the last row is checked against row(2) below.
                store.setNumber("generation", 3);
                if (aside)
                    store.flushAside();
                else
                    store.flush();
            }
            SqliteStorage storage(folder.path);
            const Store& store = storage.open("game");
            EXPECT_EQ(store.number("generation"), 3) << what << (aside ? ", aside" : "");
            EXPECT_EQ(store.text(std::to_string(rowCount - 1)), row(2)) << what << (aside ? ", aside" : "");
        }
    }
}

TEST_F(SavedStore, MovesEveryDamagedFileAside) {
    save(1);
    // A good file, kept as bytes so that half of it can stand for one cut short.
    const std::string sound = folder.read("game.sqlite");
    int number = 0;
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, sound.size() / 2)}) {
        folder.write("game.sqlite", damaged);
        // This read is the first to open the damaged file, and must find no whole generation in
        // it.
        EXPECT_EQ(saved(), -1);
        save(2);
        EXPECT_EQ(saved(), 2);
        // The number goes up by one for each damaged file, so the second does not replace the
        // first, and the bytes are kept exactly.
        EXPECT_EQ(folder.read("game.sqlite.damaged-" + std::to_string(++number)), damaged);
    }
}

// As at a start, but with all that the game holds still to be written, whatever the file's size and time say.
TEST_F(SavedStore, AFlushMovesAsideAFileThatBecameNoDatabaseAndWritesEveryValue) {
    const auto file = folder.path / "game.sqlite";
    const std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"random bytes", [&] { folder.writeRandom("game.sqlite", 20'000); }},
        {"its head written over, its time kept", [&] {
             // Only the first bytes change, where SQLite keeps the mark that tells its files from
             // others. The size stays the same and the time is put back, so neither gives the
             // damage away.
             const auto time = std::filesystem::last_write_time(file);
             std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << "no database at all";
             std::filesystem::last_write_time(file, time);
         }}};
    // Opens a storage of its own, so that it sees the file and not what the writing store holds in
    // memory.
    const auto expectEveryValue = [this](const std::string& shown) {
        SqliteStorage storage(folder.path);
        const Store& store = storage.open("game");
        EXPECT_EQ(store.number("generation"), 3) << shown;
        EXPECT_EQ(store.text(std::to_string(rowCount - 1)), row(2)) << shown;
    };
    int number = 0;
    for (const auto& [what, damage] : damages) {
        for (const bool aside : {false, true}) {
            const std::string shown = what + (aside ? ", aside" : "");
            std::string damaged;
            {
                SqliteStorage storage(folder.path);
                Store& store = storage.open("game");
                fill(store, 2);
                store.flush();
                damage();
                // Read before the flush, which moves this file away.
                damaged = folder.read("game.sqlite");
                // The rows of generation 2 count as written by now, yet the flush has to bring
                // them again along with this number.
                store.setNumber("generation", 3);
                if (aside)
                    store.flushAside();
                else
                    store.flush();
                // As a crash's flush must.
                if (!aside)
                    expectEveryValue(shown + ", at once");
            }
            // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
            EXPECT_TRUE(folder.read("game.sqlite.damaged-" + std::to_string(++number)) == damaged) << shown;
            expectEveryValue(shown);
        }
    }
}

// Pages of a store that once held more lie free in its file. A fault that writes over the first of them, or over a
// page of the table, costs only the rows on it: the others go to a fresh file at once. One over the page from which
// the table is reached costs all of them, and the file is kept aside as ever.
TEST_F(SavedStore, ADamagedPageCostsOnlyWhatItHeld) {
    const auto file = folder.path / "game.sqlite";
    // Bytes 32 to 35 of an SQLite file hold the number of its first free page, highest byte first,
    // or 0 if there is none. The bytes 0, 0, 1, 44 would give 256 + 44 = 300.
    const auto firstFree = [&file] {
        std::array<unsigned char, 4> number{};
        std::ifstream(file, std::ios::binary).seekg(32).read(reinterpret_cast<char*>(number.data()), number.size());
        return std::int64_t{number[0]} << 24 | number[1] << 16 | number[2] << 8 | number[3];
    };
    // Gives back a function, so that the query runs only once the file for that round has been
    // made.
    const auto pageOf = [&file](const std::string& query) {
        return [&file, query] { return std::get<std::int64_t>(Sqlite(file).run(query).at(0).at(0)); };
    };
    // Each entry has the number of rows that its damage costs: none for a free page, one for a
    // leaf, since a leaf has room for one long row, and all forty for the root, without which no
    // leaf can be found.
    const std::vector<std::tuple<std::string, std::function<std::int64_t()>, int>> pages{
        {"the first free page", firstFree, 0},
        {"a page of the table",
         pageOf("SELECT pageno FROM dbstat WHERE name = 'store' AND pagetype = 'leaf' LIMIT 1 OFFSET 20"), 1},
        {"the table's first page", pageOf("SELECT rootpage FROM sqlite_master WHERE name = 'store'"), rowCount}};
    int number = 0;
    for (const auto& [what, page, lost] : pages) {
        std::filesystem::remove(file);
        save(1);
        // Doubles the rows and then deletes the copies, which leaves their pages free in the file.
        Sqlite(file).run("INSERT INTO store SELECT key || ' more', value FROM store");
        Sqlite(file).run("DELETE FROM store WHERE key LIKE '% more'");
        const std::int64_t damaged = page();
        // Rules out 0, which would mean that no page is free, and page 1, which holds the file's
        // header.
        ASSERT_GT(damaged, 1) << what;
        std::string bytes(4096, 0);
        // A fixed seed, so the same bytes are written on each run.
        std::mt19937 random(7);
        std::ranges::generate(bytes, [&random] { return static_cast<char>(random()); });
        // Pages are counted from 1, so page 3 begins at byte 8192.
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp((damaged - 1) * 4096) << bytes;
        const std::string before = folder.read("game.sqlite");

        SqliteStorage storage(folder.path);
        const Store& store = storage.open("game");
        EXPECT_EQ(folder.read("game.sqlite.damaged-" + std::to_string(++number)), before) << what;
        // As a killed game would leave it.
        std::vector<Sqlite::Row> onDisk;
        // The storage is still open here, so the rescued rows must already be in the file. If
        // nothing was rescued there may be no file yet.
        if (std::filesystem::exists(file)) {
            // Asking for the value of row(1) leaves the generation out of the count.
            onDisk = Sqlite(file).run("SELECT key FROM store WHERE value = ?", {row(1)});
            EXPECT_EQ(Sqlite(file).run("PRAGMA integrity_check"), std::vector<Sqlite::Row>{{"ok"}}) << what;
        }
        EXPECT_EQ(std::ssize(onDisk), rowCount - lost) << what;
        EXPECT_EQ(store.has("generation"), lost < rowCount) << what;
        int read = 0;
        for (int i = 0; i < rowCount; ++i)
            read += store.text(std::to_string(i)) == row(1) ? 1 : 0;
        EXPECT_EQ(read, rowCount - lost) << what;
    }
}

TEST_F(SavedStore, AFullDiskLeavesTheOldDataAndALaterFlushCatchesUp) {
    save(1);
    SqliteStorage storage(folder.path);
    Store& store = storage.open("game");
    fill(store, 2);
    // Takes the file well past the limit set below; the forty rows alone are only about 120,000
    // bytes.
    store.setText("ballast", std::string(1'000'000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, which lets the process raise it again afterwards.
    const rlimit tight{500'000, usual.rlim_max};
    // A write beyond the limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    store.flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    // The store goes on serving the new values from memory while the file still has the old ones.
    EXPECT_EQ(store.number("generation"), 2);
    EXPECT_EQ(saved(), 1);
    // Nothing was set again in between, so the failed flush must have left its values marked as
    // changed.
    store.flush();
    EXPECT_EQ(saved(), 2);
}

// Whatever stops a write, at once or aside, what it was to bring stays changed until a flush finds the disk working.
TEST_F(SavedStore, AFailedWriteLeavesItsValuesChanged) {
    // SQLite creates its rollback journal under this name before it changes the file. A directory
    // in its place makes the write fail.
    const auto inTheWay = folder.path / "game.sqlite-journal";
    save(1);
    for (const bool aside : {false, true}) {
        // At once, generation 2 fails over 1; aside, 3 fails over the 2 that the first round left
        // behind.
        const int generation = aside ? 3 : 2;
        SqliteStorage storage(folder.path);
        Store& store = storage.open("game");
        fill(store, generation);
        std::filesystem::create_directory(inTheWay);
        if (aside)
            store.flushAside();
        else
            store.flush();
        // Until the write aside ends, it may still bring them.
        for (int tries = 0; tries < 500 && !store.changed(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The wait above allows a write aside up to five seconds to fail; a plain flush has failed
        // already.
        EXPECT_TRUE(store.changed()) << (aside ? "aside" : "at once");
        std::filesystem::remove(inTheWay);
        EXPECT_EQ(saved(), generation - 1);
        store.flush();
        EXPECT_FALSE(store.changed()) << (aside ? "aside" : "at once");
        EXPECT_EQ(saved(), generation);
    }
}

TEST_F(SavedStore, AProcessKilledInMidFlushLeavesTheOldOrTheNewData) {
    const auto journal = folder.path / "game.sqlite-journal";
    save(0);
    // Only kills that left a journal behind are counted, so the loop goes on until 25 have struck
    // in the middle of a write.
    for (int generation = 0, cutShort = 0; cutShort < 25;) {
        // Cleared so that the wait below ends on the new writer's journal and not on a leftover.
        std::filesystem::remove(journal);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never comes back from this call, so it runs nothing of the test below.
        if (writer == 0)
            flushForEver(generation);
        // If the child ends by itself the assertion fails, where a bare wait would go on for ever.
        while (!std::filesystem::exists(journal))
            ASSERT_EQ(waitpid(writer, nullptr, WNOHANG), 0);
        // The delay grows from 0 to 4800 microseconds as the count rises, so the kills fall at
        // different points of a flush.
        std::this_thread::sleep_for(std::chrono::microseconds(200 * cutShort));
        kill(writer, SIGKILL);
        // Collects the child, so that it is gone before the file is read.
        waitpid(writer, nullptr, 0);
        // Counted before saved() opens the file, since SQLite then rolls the unfinished write back
        // and clears the journal.
        cutShort += std::filesystem::exists(journal) ? 1 : 0;
        // Takes the generation now on disk as the next writer's start and keeps the last one for
        // the check. Several flushes may have ended before the kill, so it can rise by more than
        // one, but must not fall; -1, for mixed rows, fails as well.
        const int before = std::exchange(generation, saved());
        ASSERT_GE(generation, before);
    }
}

} // namespace
} // namespace orvane
