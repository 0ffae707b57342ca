#include "platform/services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace orvane {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (folder.empty())
        return;
    std::error_code unknown;
    std::filesystem::create_directories(folder, unknown);
    // Not inherited, or a browser that the game opened could keep the folder after the game has gone.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        return;
    close(descriptor);
    throw std::runtime_error("another copy of the game is using the saves in " + folder.string() + "; close it first");
}

FolderLock::~FolderLock() {
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace orvane
