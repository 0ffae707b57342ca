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
    // made again, and one made anew is locked anew; throws as at the start if another copy has locked it first. Safe
    // from any thread.
    void hold();

private:
    std::filesystem::path folder;
    int descriptor = -1;
    std::mutex guard;
};

} // namespace orvane
