// The game's speed in its own process: logic, drawing and changing levels. See docs/PERFORMANCE.md.

#include "Bare.h"
#include "Process.h"
#include "Scene.h"
#include "driver/Session.h"
#include "platform/sdl/SdlWindow.h"
#include "progress/SavedData.h"

#include <benchmark/benchmark.h>

#include <array>

#include <unistd.h>

namespace orvane {
namespace {

constexpr int width = 1920;
constexpr int height = 1080;

// Reading a pixel back waits until OpenGL has really drawn the frame. The processor is done when it returns.
void finish(SdlWindow& window) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    if (window.renderer())
        SDL_RenderReadPixels(window.renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void drawFrame(Session& session) {
    session.host.stage.interpolates = true;
    SdlWindow& window = session.host.window(width, height);
    window.draw(session.host.stage.sprites(0.5), session.host.stage.size);
    finish(window);
}

void startBusyLevel(Session& session) {
    setUp(session.game, {.name = "busy", .aircraft = Fleet::numPlanes, .panel = true},
          [&](int count) { session.frames(count); });
}

// Forty arrivals on their approaches. Those that collide are replaced every second.
void Logic(benchmark::State& state) {
    Session session;
    startBusyLevel(session);
    session.game.shift.gameMode = GameMode::continuousPlay;
    session.game.fleet.recycleAll();
    for ([[maybe_unused]] auto second : state) {
        state.PauseTiming();
        for (Aircraft* aircraft : session.game.fleet.inPlay())
            if (aircraft->exploding)
                aircraft->recycle();
        fillTheSky(session.game, Fleet::numPlanes, false);
        session.frames(1);
        session.host.played.clear();
        state.ResumeTiming();
        session.frames(Clock::framesPerSecond);
    }
    state.counters["timesRealTime"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

void BusyFrame(benchmark::State& state) {
    Session session;
    startBusyLevel(session);
    drawFrame(session);
    for ([[maybe_unused]] auto frame : state)
        drawFrame(session);
    state.counters["sprites"] = static_cast<double>(session.host.stage.sprites(1).size());
}

// The busy scene as the display shows it between two game frames: drawn again where it changed in a third of a frame,
// by whichever way the machine draws best, and by the other.
void PartsFrame(benchmark::State& state, SdlWindow::Painting painting) {
    Session session;
    startBusyLevel(session);
    session.host.stage.interpolates = true;
    session.frames(1);
    CairoEngraver engraver;
    SdlWindow window("", {width, height}, SdlWindow::Mode::offscreenInParts, engraver, painting);
    const std::array shares{session.host.stage.sprites(0.25), session.host.stage.sprites(0.6)};
    window.draw(shares[1], session.host.stage.size);
    for (std::size_t drawn = 0; [[maybe_unused]] auto frame : state) {
        window.draw(shares.at(drawn++ % 2), session.host.stage.size);
        finish(window);
    }
}

// The same sprites, each a ready texture handed straight to SDL.
void BareFrame(benchmark::State& state) {
    Session session;
    startBusyLevel(session);
    CairoEngraver engraver;
    SdlWindow window("", {width, height}, SdlWindow::Mode::offscreen, engraver, SdlWindow::Painting::openGl);
    BareSprites bare(window.renderer(), session.host.stage.sprites(0.5), session.host.stage.size);
    for ([[maybe_unused]] auto frame : state) {
        bare.draw();
        finish(window);
    }
}

// Ten minutes of heavy traffic, with a panel opened every two seconds.
void SlowestFrame(benchmark::State& state) {
    Session session;
    session.click("play_button");
    session.click("LAS VEGAS");
    drawFrame(session);
    session.game.levels.begin(heavyTraffic);
    session.autopilot = true;
    std::vector<double> times;
    for ([[maybe_unused]] auto frame : state) {
        const double start = millisecondsNow();
        session.frames(1);
        if (const auto aircraft = session.game.fleet.inPlay(); times.size() % 64 == 0 && !aircraft.empty())
            session.select(session.host.random.pick(aircraft)->arrayPos);
        drawFrame(session);
        times.push_back(millisecondsNow() - start);
    }
    std::ranges::sort(times);
    state.counters["slowest_ms"] = times.back();
    state.counters["over30ms"] = static_cast<double>(times.end() - std::ranges::upper_bound(times, 30.0));
}

enum class Flush { none, aside, atOnce };

// Frames of the busy shift with the saved progress changed in each, and flushed in every sixteenth: aside, as a long
// shift does once a minute, at once, as a crash or a promotion does, or not at all. Against the display's 16.7 ms
// between frames: the slowest frame, the slowest of those that flushed, the median, and those over 16.7 ms; and the
// slowest and the median flush alone. `keys` more are saved before the first frame, as a store that years of play or
// a tool filled.
void FlushingFrame(benchmark::State& state, Flush flush, int keys) {
    std::string folder = std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX";
    if (!mkdtemp(folder.data()))
        return state.SkipWithError("there is no folder for the saves");
    {
        Session session(1, folder);
        startBusyLevel(session);
        drawFrame(session);
        Store& store = session.game.sharedObject;
        if (keys > 0) {
            for (int key = 0; key < keys; ++key)
                store.setNumber("filler" + std::to_string(key), key);
            store.flush();
        }
        std::vector<double> times;
        std::vector<double> flushes;
        double slowestFlushing = 0;
        for ([[maybe_unused]] auto frame : state) {
            const bool flushing = flush != Flush::none && times.size() % 16 == 0;
            store.setNumber(saved::totalMovements, static_cast<double>(times.size()));
            const double start = millisecondsNow();
            session.frames(1);
            const double flushStart = millisecondsNow();
            if (flushing && flush == Flush::aside)
                store.flushAside();
            if (flushing && flush == Flush::atOnce)
                store.flush();
            if (flushing)
                flushes.push_back(millisecondsNow() - flushStart);
            drawFrame(session);
            times.push_back(millisecondsNow() - start);
            slowestFlushing = std::max(slowestFlushing, flushing ? times.back() : 0);
        }
        state.counters["flushingSlowest_ms"] = slowestFlushing;
        if (!flushes.empty()) {
            std::ranges::sort(flushes);
            state.counters["flushSlowest_ms"] = flushes.back();
            state.counters["flushMedian_ms"] = flushes.at(flushes.size() / 2);
        }
        std::ranges::sort(times);
        state.counters["slowest_ms"] = times.back();
        state.counters["median_ms"] = times.at(times.size() / 2);
        state.counters["over16ms"] = static_cast<double>(times.end() - std::ranges::upper_bound(times, 1000.0 / 60));
    }
    std::filesystem::remove_all(folder);
}

// From the click on a card to the level's first frame, round the twelve airports.
void LevelChange(benchmark::State& state) {
    Session session;
    std::size_t changes = 0;
    for ([[maybe_unused]] auto change : state) {
        state.PauseTiming();
        session.game.menuFunction();
        drawFrame(session);
        state.ResumeTiming();
        session.click(allAirports()[changes++ % allAirports().size()]->name);
        drawFrame(session);
        state.counters[changes <= 24 ? "MiB_after24" : "MiB_after120"] = residentMiB(getpid());
    }
}

// Processor per frame, all threads counted: in all, what each layer adds, and a frame with nothing on it.
void Layers(benchmark::State& state) {
    Session session;
    startBusyLevel(session);
    Game& game = session.game;
    Playfield& field = game.playfield;
    const auto milliseconds = [&session] {
        constexpr int frames = 60;
        drawFrame(session);
        const double start = processorSeconds(getpid());
        for (int frame = 0; frame < frames; ++frame)
            drawFrame(session);
        return (processorSeconds(getpid()) - start) * 1000 / frames;
    };
    const std::vector<Node*> traffic(field.aircraftViews().begin(), field.aircraftViews().end());
    const std::vector<std::pair<std::string, std::vector<Node*>>> layers{{"ground", {&field.bg}},
                                                                         {"markers", {&field.markers}},
                                                                         {"traffic", traffic},
                                                                         {"clouds", {&field.clouds}},
                                                                         {"infoBar", {&game.infoBar}}};
    const auto show = [](const std::vector<Node*>& nodes, bool visible) {
        for (Node* node : nodes)
            node->visible = visible;
    };
    for ([[maybe_unused]] auto round : state) {
        const double all = milliseconds();
        state.counters["ms_all"] = all;
        for (const auto& [name, layer] : layers) {
            show(layer, false);
            state.counters["ms_" + name] = all - milliseconds();
            show(layer, true);
        }
        game.visible = false;
        state.counters["ms_nothing"] = milliseconds();
        game.visible = true;
    }
}

BENCHMARK(Logic)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(Layers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(PartsFrame, cheapest, SdlWindow::Painting::cheapest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(PartsFrame, openGl, SdlWindow::Painting::openGl)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(SlowestFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600 * Clock::framesPerSecond);
BENCHMARK(LevelChange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);
BENCHMARK_CAPTURE(FlushingFrame, aside, Flush::aside, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(960)
    ->Repetitions(3);
BENCHMARK_CAPTURE(FlushingFrame, atOnce, Flush::atOnce, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(960)
    ->Repetitions(3);
BENCHMARK_CAPTURE(FlushingFrame, none, Flush::none, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(960)
    ->Repetitions(3);
BENCHMARK_CAPTURE(FlushingFrame, aside_100000keys, Flush::aside, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(320)
    ->Repetitions(3);
BENCHMARK_CAPTURE(FlushingFrame, atOnce_100000keys, Flush::atOnce, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(320)
    ->Repetitions(3);

} // namespace
} // namespace orvane
