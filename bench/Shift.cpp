// The real main loop in a real window, playing a shift, and the processor it takes beside a plain SDL program that
// draws the same sprites at the display's rate. Needs an X display with a window manager.

#include "Bare.h"
#include "Process.h"
#include "Scene.h"
#include "aircraft/Tools.h"
#include "driver/Session.h"
#include "general/Orvane.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/Places.h"

#include <benchmark/benchmark.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <thread>

namespace orvane {
namespace {

using namespace std::chrono_literals;

constexpr auto settling = 3s;
constexpr auto measuring = 5s;

enum class Sight { open, minimised, covered };

struct Case {
    Scene scene;
    Sight sight = Sight::open;
};

constexpr int full = Fleet::numPlanes;

const std::array cases{
    Case{{.name = "title"}},
    Case{{.name = "level", .aircraft = 0}},
    Case{{.name = "level_noClouds", .aircraft = 0, .clouds = false}},
    Case{{.name = "aircraft40_noClouds", .aircraft = full, .clouds = false}},
    Case{{.name = "aircraft10", .aircraft = 10}},
    Case{{.name = "aircraft20", .aircraft = 20}},
    Case{{.name = "aircraft40", .aircraft = full}},
    Case{{.name = "busy", .aircraft = full, .panel = true}},
    Case{{.name = "aircraft40_minimised", .aircraft = full}, Sight::minimised},
    Case{{.name = "aircraft40_covered", .aircraft = full}, Sight::covered},
    Case{{.name = "aircraft40_paused", .aircraft = full, .paused = true}},
};

// A process of its own, on saved data of its own, ended when this goes.
class Child {
public:
    explicit Child(const std::function<int()>& body) {
        process = fork();
        if (process != 0)
            return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        setenv("XDG_DATA_HOME", data().c_str(), 1);
        _exit(body());
    }
    ~Child() {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
        std::filesystem::remove_all(data());
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t process = 0;

private:
    [[nodiscard]] std::filesystem::path data() const {
        return std::filesystem::temp_directory_path() /
               ("orvane-bench-" + std::to_string(process ? process : getpid()));
    }
};

std::optional<::Window> windowOf(Display* display, ::Window window, pid_t process) {
    const Atom pid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display, window, pid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &value) ==
            Success &&
        value) {
        const bool found =
            count == 1 && *reinterpret_cast<unsigned long*>(value) == static_cast<unsigned long>(process);
        XFree(value);
        if (found)
            return window;
    }
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int childCount = 0;
    std::optional<::Window> found;
    if (XQueryTree(display, window, &root, &parent, &children, &childCount) != 0) {
        for (unsigned int i = 0; i < childCount && !found; ++i)
            found = windowOf(display, children[i], process);
        XFree(children);
    }
    return found;
}

// Hides the window as asked, for as long as this lives.
class Hiding {
public:
    Hiding(Display* display, pid_t process, Sight sight) : display(display) {
        const int screen = DefaultScreen(display);
        const ::Window root = RootWindow(display, screen);
        if (sight == Sight::minimised)
            if (const auto window = windowOf(display, root, process))
                XIconifyWindow(display, *window, screen);
        if (sight == Sight::covered) {
            XSetWindowAttributes attributes{};
            attributes.override_redirect = True;
            attributes.background_pixel = BlackPixel(display, screen);
            cover = XCreateWindow(display, root, 0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen), 0,
                                  CopyFromParent, InputOutput, nullptr, CWOverrideRedirect | CWBackPixel, &attributes);
            XMapRaised(display, cover);
        }
        XSync(display, False);
    }
    ~Hiding() {
        if (cover)
            XDestroyWindow(display, cover);
        XSync(display, False);
    }
    Hiding(const Hiding&) = delete;
    Hiding& operator=(const Hiding&) = delete;

private:
    Display* display;
    ::Window cover = 0;
};

// The share of one core that the process takes once its window is up.
std::optional<double> percentCpu(Display* display, const Child& child, Sight sight) {
    for (int tries = 0; !windowOf(display, DefaultRootWindow(display), child.process); ++tries)
        if (tries == 300 || waitpid(child.process, nullptr, WNOHANG) != 0)
            return std::nullopt;
        else
            std::this_thread::sleep_for(100ms);
    std::this_thread::sleep_for(settling);
    const Hiding hiding(display, child.process, sight);
    std::this_thread::sleep_for(1s);
    const double before = processorSeconds(child.process);
    std::this_thread::sleep_for(measuring);
    return (processorSeconds(child.process) - before) / std::chrono::duration<double>(measuring).count() * 100;
}

int playScene(const Scene& scene) {
    return runDesktop("Orvane", {playfield.width(), playfield.height()}, [&scene](Platform& platform) {
        setUp(platform.stage.add<Orvane>(platform).game, scene, [&platform](int count) {
            for (int frame = 0; frame < count; ++frame)
                platform.stage.runFrame();
        });
    });
}

// The busy scene's sprites, drawn whole at the display's rate by SDL alone.
int playBare() {
    Session session;
    setUp(session.game, cases[7].scene, [&session](int count) { session.frames(count); });
    CairoEngraver engraver;
    SdlWindow window("Orvane", session.host.stage.size, SdlWindow::Mode::fullScreen, engraver,
                     SdlWindow::Painting::openGl);
    BareSprites bare(window.renderer(), session.host.stage.sprites(0.5), session.host.stage.size);
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(0, &mode);
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60)));
    for (auto next = std::chrono::steady_clock::now();; next += interval) {
        for (SDL_Event event{}; SDL_PollEvent(&event) == 1;)
            if (event.type == SDL_QUIT)
                return 0;
        bare.draw();
        SDL_RenderPresent(window.renderer());
        std::this_thread::sleep_until(next);
    }
}

void measure(benchmark::State& state, const std::function<int()>& body, Sight sight) {
    // A window may go while the tree is searched, and Xlib would end the process for it.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display)
        return state.SkipWithError("there is no display");
    for ([[maybe_unused]] auto round : state) {
        const Child child(body);
        const auto used = percentCpu(display.get(), child, sight);
        if (!used)
            return state.SkipWithError("the window did not show");
        state.counters["percentCpu"] = *used;
    }
}

const bool registered = [] {
    for (const Case& shift : cases)
        benchmark::RegisterBenchmark((std::string("Shift/") + shift.scene.name).c_str(),
                                     [&shift](benchmark::State& state) {
                                         measure(
                                             state, [&shift] { return playScene(shift.scene); }, shift.sight);
                                     })
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly();
    benchmark::RegisterBenchmark("Shift/bareSdl",
                                 [](benchmark::State& state) { measure(state, playBare, Sight::open); })
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly();
    return true;
}();

} // namespace
} // namespace orvane
