#include "platform/services/FolderLock.h"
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

} // namespace
} // namespace orvane
