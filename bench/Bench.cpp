// The game's speed in its own process: logic, drawing and changing levels. See docs/PERFORMANCE.md.

#include "Process.h"
#include "driver/Session.h"
#include "platform/sdl/SdlWindow.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace orvane {
namespace {

constexpr int width = 1920;
constexpr int height = 1080;

// Reading a pixel back waits until the frame has really been drawn.
void finish(SdlWindow& window) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(window.renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void drawFrame(Session& session) {
    SdlWindow& window = session.host.window(width, height);
    window.draw(session.host.stage.sprites(0.5), session.host.stage.size);
    finish(window);
}

// Keeps the whole fleet in the air on its approaches, spread over the screen and ignoring each other.
void fillTheSky(Session& session) {
    Game& game = session.game;
    for (Aircraft* aircraft : game.fleet.inPlay())
        if (aircraft->onGround())
            aircraft->recycle();
    while (game.fleet.firstFree()) {
        Random& random = game.platform.random;
        Aircraft& aircraft =
            session.arrive(random.pick(game.airfield().entries).route->name, random.pick(aircraftTypes()).key);
        aircraft.pos = {random.unit() * 1080, random.unit() * 670};
        aircraft.taxiAnyway = true;
    }
}

void startBusyLevel(Session& session) {
    session.sandbox("KLAS");
    session.frames(900); // for the clouds to come in
    fillTheSky(session);
    session.frames(24);
    session.select(0);
}

// Forty aircraft, each tested against all others. They are kept too high above each other to collide.
void Logic(benchmark::State& state) {
    Session session;
    startBusyLevel(session);
    for ([[maybe_unused]] auto second : state) {
        fillTheSky(session);
        for (Aircraft& aircraft : session.game.fleet.planeArray) {
            aircraft.taxiAnyway = false;
            aircraft.flightPhase = FlightPhase::taxi_in;
            aircraft.altitude = aircraft.flightNumber % 2 + 1000 + 50.0 * aircraft.arrayPos;
        }
        session.frames(Clock::framesPerSecond);
        session.host.played.clear();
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

// The same frame from a list that is made once, which leaves little but SDL's own work.
void BareFrame(benchmark::State& state) {
    Session session;
    startBusyLevel(session);
    drawFrame(session);
    SdlWindow& window = session.host.window(width, height);
    const std::vector<Sprite> sprites = session.host.stage.sprites(0.5);
    for ([[maybe_unused]] auto frame : state) {
        window.draw(sprites, session.host.stage.size);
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

BENCHMARK(Logic)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(SlowestFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600 * Clock::framesPerSecond);
BENCHMARK(LevelChange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);

} // namespace
} // namespace orvane
