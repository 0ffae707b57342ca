/*
 * Takes snapshots of how a board's files stand on disk and compares two of them. The constructors
 * fill one through stat; standAs then asks for no change, while writtenOverSince tells a file
 * changed in place from one replaced.
 */
#include "BoardFiles.h"

#include <sys/stat.h>

namespace orvane {
namespace {

std::optional<FileIdentity> identityOf(const std::filesystem::path& file) {
    if (const std::optional<FileStamp> found = stampOf(file))
        return found->identity;
    return std::nullopt;
}

} // namespace

std::optional<FileStamp> stampOf(const std::filesystem::path& file) {
    struct stat status {};
    // Any failure of stat, not only a missing file, leaves no stamp, and two missing stamps
    // compare equal.
    if (stat(file.c_str(), &status) != 0)
        return std::nullopt;
    // The 64-bit factor keeps the product wide: 2 s and 5 ns give 2000000005.
    return FileStamp{{status.st_dev, status.st_ino},
                     status.st_size,
                     status.st_mtim.tv_sec * std::int64_t{1'000'000'000} + status.st_mtim.tv_nsec};
}

std::filesystem::path logOf(const std::filesystem::path& file) {
    return file.string() + "-wal";
}

std::filesystem::path logIndexOf(const std::filesystem::path& file) {
    return file.string() + "-shm";
}

BoardFiles::BoardFiles(const std::filesystem::path& file)
    : board(stampOf(file)), log(stampOf(logOf(file))), logIndex(identityOf(logIndexOf(file))) {}

BoardFiles::BoardFiles(const std::filesystem::path& file, Sqlite& through) : BoardFiles(file) {
    if (board)
        counter = through.changeCounter();
}

bool BoardFiles::standAs(const BoardFiles& then) const {
    const auto identity = [](const std::optional<FileStamp>& stamp) {
        return stamp ? std::optional(stamp->identity) : std::nullopt;
    };
    // The log may grow or shrink, but must not appear, vanish or be replaced.
    return board == then.board && sameCounter(then) && identity(log) == identity(then.log) && logIndex == then.logIndex;
}

bool BoardFiles::writtenOverSince(const BoardFiles& then) const {
    return board && then.board && board->identity == then.board->identity &&
           (board != then.board || !sameCounter(then));
}

bool BoardFiles::sameCounter(const BoardFiles& then) const {
    // A counter missing on either side rules nothing out.
    return !counter || !then.counter || counter == then.counter;
}

} // namespace orvane
