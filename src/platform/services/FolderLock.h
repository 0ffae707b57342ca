#pragma once

#include <filesystem>
#include <mutex>

namespace orvane {

// Keeps a folder of saves to one copy of the game, so that one copy's flush cannot undo what another saved. The
// system lets go of it when the copy ends, however it ends.
class FolderLock {
public:
    // Throws if another copy holds the folder. An empty path, or a folder that can't be locked, holds nothing back.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // To be called before each write. A lock on a folder that was deleted holds nothing, so a folder that is gone is
    // made again, and one made anew is locked anew; throws as at the start if another copy has locked it first. False,
    // with nothing done, once this copy has let go of the folder. Safe from any thread, as are the others.
    bool hold();
    // How many times this copy has taken the folder: once at the start, and once more for each folder made anew.
    [[nodiscard]] int takings();
    // For good, where another copy has saved in a folder made anew: so that nothing undoes that, this copy writes no
    // more there, and says so once.
    void letGo();

private:
    std::filesystem::path folder;
    int descriptor = -1;
    int taken = 0;
    bool gone = false;
    std::mutex guard;
};

} // namespace orvane
