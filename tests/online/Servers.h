#pragma once

#include "support/ScratchFolder.h"

#include <httplib.h>

#include <condition_variable>
#include <filesystem>

namespace orvane {

// The real orvane-server in a process of its own, which is killed without warning at the end.
class ServerProcess {
public:
    // Zero leaves the limit of open files as it is; otherwise it is set, and its hard limit too unless softOnly. The
    // shell runs setUp before it starts the server.
    explicit ServerProcess(const std::filesystem::path& scoreFile, int fileLimit = 0, bool softOnly = false,
                           const std::string& setUp = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    [[nodiscard]] int port() const;
    // Stops the process until it is let go on, so that the connections made meanwhile wait together in its queue.
    void pause() const;
    void goOn() const;
    [[nodiscard]] long threads() const;
    // The line of /proc/PID/limits about open files.
    [[nodiscard]] std::string fileLimits() const;
    // What it has read from files so far, whether the disk or the cache gave it.
    [[nodiscard]] long bytesRead() const;

    std::string address;

private:
    std::string readLine();

    FILE* output;
    pid_t process;
};

// Names as typed, with and without the characters that turn or hide text.
struct DirectionTrick {
    std::string typed;
    std::string kept;
};
extern const std::vector<DirectionTrick> directionTricks;

// A score server that gives these replies in turn, and then keeps silent until it is told to go on.
class ScriptedServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
    };

    explicit ScriptedServer(std::vector<Reply> replies);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    void breakSilence();
    // The path and query of each request so far.
    std::vector<std::string> requests();

    std::string address;

private:
    std::mutex mutex;
    std::condition_variable spoken;
    bool silent = true;
    std::vector<std::string> targets;
    httplib::Server server;
    std::thread listener;
};

} // namespace orvane
