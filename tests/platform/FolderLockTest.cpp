#include "platform/services/FolderLock.h"
#include "platform/sdl/Desktop.h"
#include "platform/services/SqliteStorage.h"
#include "platform/services/System.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace orvane {
namespace {

using testing::HasSubstr;

std::string refusal(const std::filesystem::path& folder) {
    try {
        const FolderLock second(folder);
    } catch (const std::runtime_error& fault) {
        return fault.what();
    }
    return "";
}

// A copy of the game that plays on the saves that it locked.
struct Copy {
    explicit Copy(const std::filesystem::path& saves) : lock(saves), storage(saves, &lock) {}

    void play(int movements) {
        store.setNumber("movements", movements);
        store.flushAside();
        store.flush();
    }

    FolderLock lock;
    SqliteStorage storage;
    Store& store = storage.open("game");
};

TEST(FolderLock, ASecondCopyIsRefusedWhileTheFirstRuns) {
    const ScratchFolder folder;
    const auto saves = folder.path / "saves";
    {
        const FolderLock first(saves);
        EXPECT_THAT(refusal(saves), HasSubstr("another copy of the game is using the saves in " + saves.string()));
        EXPECT_EQ(refusal(folder.path), "");
    }
    EXPECT_EQ(refusal(saves), "");
}

TEST(FolderLock, ACopyThatWasKilledLetsGo) {
    const ScratchFolder folder;
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        try {
            const FolderLock lock(folder.path);
            if (write(ready[1], "!", 1) == 1)
                pause();
        } catch (const std::runtime_error&) {
        }
        _exit(1);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_NE(refusal(folder.path), "");
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_EQ(refusal(folder.path), "");
    close(ready[0]);
    close(ready[1]);
}

// A lock on a deleted folder holds nothing, so a flush that makes the folder again takes it again, and writes nothing
// where another copy was first.
TEST(FolderLock, AFolderDeletedDuringPlayIsTakenAgainUnlessAnotherCopyTookIt) {
    const ScratchFolder folder;
    const auto saves = folder.path / "saves";
    Copy copy(saves);
    copy.store.setText("kept", "from the start");
    const auto expectSaved = [&saves](int movements) {
        EXPECT_NE(refusal(saves), "") << movements;
        SqliteStorage onDisk(saves);
        EXPECT_EQ(onDisk.open("game").number("movements"), movements);
        EXPECT_EQ(onDisk.open("game").text("kept"), "from the start") << movements;
    };
    std::filesystem::remove_all(saves);
    copy.play(1);
    expectSaved(1);

    std::filesystem::remove_all(saves);
    {
        const FolderLock other(saves);
        copy.play(2);
        EXPECT_FALSE(std::filesystem::exists(saves / "game.sqlite"));
    }
    copy.play(3);
    expectSaved(3);
}

// A second copy may take a folder made anew while the first played on, and save there. The first must not undo that
// when it takes the folder back, nor keep it from a copy that starts later.
TEST(FolderLock, ACopyThatLostItsFolderWritesNothingOverWhatAnotherSavedThere) {
    const ScratchFolder folder;
    const auto saves = folder.path / "saves";
    Copy copy(saves);
    copy.store.setNumber("best", 0);
    copy.store.flush();
    std::filesystem::remove_all(saves);
    std::filesystem::create_directory(saves);
    Copy(saves).store.setNumber("best", 18);
    testing::internal::CaptureStderr();
    for (int movements = 1; movements <= 3; ++movements)
        copy.play(movements);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(refusal(saves), "");
    SqliteStorage onDisk(saves);
    EXPECT_EQ(onDisk.open("game").number("best"), 18);
    EXPECT_FALSE(onDisk.open("game").has("movements"));
    EXPECT_THAT(told, testing::StartsWith("Orvane: another copy of the game has saved in " + saves.string() + " "));
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
}

// Started from a menu, the game has no terminal in which to say why it does not appear.
TEST(FolderLock, TheSecondCopyTellsThePlayerWhyItEnds) {
    const ScratchFolder folder;
    const char* usual = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> home = usual ? std::optional<std::string>(usual) : std::nullopt;
    setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
    const FolderLock first(folder.path / "orvane");
    std::vector<std::pair<std::string, std::string>> told;
    const int status = runDesktop(
        "Orvane", {160, 90}, [](Platform& platform) { platform.system.quit(); },
        [&told](const std::string& title, const std::string& line) { told.emplace_back(title, line); });
    if (home)
        setenv("XDG_DATA_HOME", home->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(told, testing::ElementsAre(testing::Pair("Orvane", "Another copy of the game is using the saves in " +
                                                                       (folder.path / "orvane").string() +
                                                                       "; close it first")));
}

} // namespace
} // namespace orvane
