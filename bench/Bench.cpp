// The game's speed in its own process: logic, drawing and changing levels. See docs/PERFORMANCE.md.

#include "Process.h"
#include "driver/Session.h"
#include "platform/sdl/SdlWindow.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <numbers>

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
    session.host.stage.interpolates = true;
    SdlWindow& window = session.host.window(width, height);
    window.draw(session.host.stage.sprites(0.5), session.host.stage.size);
    finish(window);
}

// Keeps the whole fleet in the air on its approaches, spread over the screen.
void fillTheSky(Session& session, bool ignoringEachOther) {
    Game& game = session.game;
    for (Aircraft* aircraft : game.fleet.inPlay())
        if (aircraft->onGround())
            aircraft->recycle();
    while (game.fleet.firstFree()) {
        Random& random = game.platform.random;
        Aircraft& aircraft =
            session.arrive(random.pick(game.airfield().entries).route->name, random.pick(aircraftTypes()).key);
        aircraft.pos = {random.unit() * 1080, random.unit() * 670};
        aircraft.taxiAnyway = ignoringEachOther;
    }
}

void startBusyLevel(Session& session) {
    session.sandbox("KLAS");
    session.frames(900); // for the clouds to come in
    fillTheSky(session, true);
    session.frames(24);
    session.select(0);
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
        fillTheSky(session, false);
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

// The same sprites, each a ready texture handed straight to SDL.
void BareFrame(benchmark::State& state) {
    Session session;
    startBusyLevel(session);
    SdlWindow& window = session.host.window(width, height);
    CairoEngraver engraver;
    struct Bare {
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        SDL_FRect place;
        double angle;
    };
    std::vector<Bare> all;
    for (const Sprite& sprite : session.host.stage.sprites(0.5)) {
        const Affine map = Affine::placing({}, 0, width / 1080.0, height / 704.0) * sprite.placement;
        const auto raster = engraver.rasterise(*sprite.picture, {distance({}, map.xAxis), distance({}, map.yAxis)});
        cairo_surface_t* pixels = raster.pixels.get();
        const int w = cairo_image_surface_get_width(pixels);
        const int h = cairo_image_surface_get_height(pixels);
        SDL_Texture* texture =
            SDL_CreateTexture(window.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(pixels),
                          cairo_image_surface_get_stride(pixels));
        SDL_SetTextureBlendMode(texture, raster.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, raster.opaque ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        const Point corner = map.origin + raster.offset;
        all.push_back(
            {decltype(Bare::texture)(texture),
             {static_cast<float>(corner.x), static_cast<float>(corner.y), static_cast<float>(w), static_cast<float>(h)},
             std::atan2(map.xAxis.y, map.xAxis.x) * 180 / std::numbers::pi});
    }
    for ([[maybe_unused]] auto frame : state) {
        SDL_RenderClear(window.renderer());
        for (const Bare& bare : all)
            SDL_RenderCopyExF(window.renderer(), bare.texture.get(), nullptr, &bare.place, bare.angle, nullptr,
                              SDL_FLIP_NONE);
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
