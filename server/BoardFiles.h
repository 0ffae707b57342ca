#pragma once

#include "platform/services/Sqlite.h"

#include <sys/types.h>

#include <optional>

namespace orvane {

// Which file stands at a path.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

// How a file stands at a path; one that stands otherwise was written since, or is another.
struct FileStamp {
    FileIdentity identity;
    off_t size = 0;
    std::int64_t modified = 0; // in nanoseconds

    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const std::filesystem::path& file);

// How a board's files stand: the board's own file, with the change counter in its header, and the log beside it and
// the log's index, which only need to be the same files. While the server has them open, only its own checkpoints write
// the board's file, and only its own writes the log, so that any other change shows here.
struct BoardFiles {
    BoardFiles() = default;
    // Without the counter, which is read through a connection to the board.
    explicit BoardFiles(const std::filesystem::path& file);
    BoardFiles(const std::filesystem::path& file, Sqlite& through);

    // Whether they stand as then, as far as both were read.
    [[nodiscard]] bool standAs(const BoardFiles& then) const;
    // Whether the board's file is the same file as then, but written since.
    [[nodiscard]] bool writtenOverSince(const BoardFiles& then) const;

    std::optional<FileStamp> board;
    std::optional<std::uint32_t> counter;
    std::optional<FileStamp> log;
    std::optional<FileIdentity> logIndex;

private:
    [[nodiscard]] bool sameCounter(const BoardFiles& then) const;
};

std::filesystem::path logOf(const std::filesystem::path& file);
std::filesystem::path logIndexOf(const std::filesystem::path& file);

} // namespace orvane
