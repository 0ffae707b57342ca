#pragma once

#include <filesystem>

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

private:
    int descriptor = -1;
};

} // namespace orvane
