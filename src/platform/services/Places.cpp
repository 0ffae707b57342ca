/*
 * Finds the folders the game reads from and writes to, starts the browser, and tells the time. The
 * functions share no state and need no order of calls.
 */
#include "platform/services/Places.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <iostream>
#include <thread>

namespace orvane {

std::filesystem::path shareDirectory() {
    const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::filesystem::path beside = folder / "share/orvane";
    return std::filesystem::exists(beside) ? beside : (folder / ORVANE_INSTALLED_SHARE).lexically_normal();
}

std::filesystem::path userDataDirectory() {
    // The XDG rules ignore a relative path, so a value without a leading slash falls through to
    // HOME, and a relative HOME gives the empty path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "orvane";
    const char* home = std::getenv("HOME");
    return home && *home == '/' ? std::filesystem::path(home) / ".local/share/orvane" : std::filesystem::path();
}

void openInBrowser(const std::string& url) {
    // The argument list takes pointers to writable characters, hence the local copies, and a null
    // pointer must end it.
    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    // The detached thread reaps the child, which would otherwise stay a zombie while the game
    // runs.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    else
        std::cerr << "Orvane: there is no xdg-open to show " << url << '\n';
}

std::int64_t millisecondsSince1970() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace orvane
