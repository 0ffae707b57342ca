/*
 * Locks the folder through an open descriptor, and checks at each hold that the path still names
 * that same folder. If it does not, the folder is made, opened and locked anew, and the count of
 * takings goes up. One mutex guards the descriptor, the count and the flag that ends it all.
 */
#include "platform/services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <stdexcept>
#include <utility>

namespace orvane {
namespace {

// Device and inode together tell a folder apart. A path that no longer exists fails `stat` and so
// counts as another folder.
bool sameFolder(int descriptor, const std::filesystem::path& folder) {
    struct stat locked {};
    struct stat named {};
    return fstat(descriptor, &locked) == 0 && stat(folder.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
           locked.st_ino == named.st_ino;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : folder(folder) {
    hold();
}

FolderLock::~FolderLock() {
    if (descriptor >= 0)
        close(descriptor);
}

bool FolderLock::hold() {
    const std::scoped_lock one(guard);
    // While the folder is held open, no folder made since can have its number.
    if (gone || folder.empty() || (descriptor >= 0 && sameFolder(descriptor, folder)))
        return !gone;
    // An error here is passed over, since opening the folder then fails too.
    std::error_code unknown;
    std::filesystem::create_directories(folder, unknown);
    // Not inherited, or a browser that the game opened could keep the folder after the game has gone.
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0)
        return true;
    // Without LOCK_NB this would wait until the other copy ended.
    if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
        // Read before `close`, which may change errno.
        const bool byAnother = errno == EWOULDBLOCK;
        close(opened);
        if (byAnother)
            throw std::runtime_error("another copy of the game is using the saves in " + folder.string() +
                                     "; close it first");
        return true;
    }
    // The old descriptor goes only once the new lock is held, so a failed attempt leaves it as it
    // was.
    if (descriptor >= 0)
        close(descriptor);
    descriptor = opened;
    ++taken;
    return true;
}

int FolderLock::takings() {
    const std::scoped_lock one(guard);
    return taken;
}

void FolderLock::letGo() {
    const std::scoped_lock one(guard);
    // The flag's old value lets only the first call close and report.
    if (std::exchange(gone, true))
        return;
    if (descriptor >= 0)
        close(descriptor);
    descriptor = -1;
    std::cerr << "Orvane: another copy of the game has saved in " << folder.string()
              << " since this one lost hold of it; this one saves nothing more there\n";
}

} // namespace orvane
