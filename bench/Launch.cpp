// The real program in a real window: how soon it shows, and what it costs while nothing happens. Needs an X display.

#include "Process.h"
#include "platform/base/Owned.h"

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <thread>

namespace orvane {
namespace {

using namespace std::chrono_literals;

// The game, started on saved data of its own.
class RunningGame {
public:
    RunningGame() {
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        std::string program = std::filesystem::canonical("/proc/self/exe").parent_path() / "orvane";
        const std::array<char*, 2> arguments{program.data(), nullptr};
        posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments.data(), environ);
    }
    ~RunningGame() {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
        std::filesystem::remove_all(data);
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    pid_t process = 0;

private:
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("orvane-bench-" + std::to_string(getpid()));
};

// By the sunset in the middle of the screen.
bool introShows(Display* display) {
    const int screen = DefaultScreen(display);
    XImage* image = XGetImage(display, RootWindow(display, screen), DisplayWidth(display, screen) / 2,
                              DisplayHeight(display, screen) * 6 / 10, 1, 1, AllPlanes, ZPixmap);
    const unsigned long red = XGetPixel(image, 0, 0) >> 16U & 0xFFU;
    XDestroyImage(image);
    return red > 200;
}

void waitUntil(Display* display, bool intro) {
    for (int tries = 0; introShows(display) != intro && tries < 5000; ++tries)
        std::this_thread::sleep_for(2ms);
}

void Launch(benchmark::State& state) {
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display)
        return state.SkipWithError("there is no display");
    for ([[maybe_unused]] auto launch : state) {
        waitUntil(display.get(), false);
        const double start = millisecondsNow();
        const RunningGame game;
        waitUntil(display.get(), true);
        state.SetIterationTime((millisecondsNow() - start) / 1000);

        std::this_thread::sleep_for(500ms);
        const double before = processorSeconds(game.process);
        std::this_thread::sleep_for(3s);
        state.counters["stillScreen_percentCpu"] = (processorSeconds(game.process) - before) / 3 * 100;
        state.counters["MiB"] = residentMiB(game.process);
    }
}

BENCHMARK(Launch)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

} // namespace
} // namespace orvane
