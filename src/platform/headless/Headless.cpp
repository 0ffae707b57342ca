#include "platform/headless/Headless.h"

#include "platform/sdl/SdlWindow.h"
#include "platform/services/Places.h"

namespace orvane {

Headless::Headless(Point stageSize, std::uint64_t seed, std::filesystem::path data)
    : data(std::move(data)), engraver(std::make_unique<CairoEngraver>()), art(shareDirectory(), *engraver),
      random(seed), stage(stageSize, graveyard) {
    stage.interpolates = false;
}

Headless::~Headless() {
    stage.removeChildren();
    graveyard.clear();
}

void Headless::frames(int count) {
    for (; count > 0; --count) {
        // Virtual time outruns any server, so a request that is under way gets some real time in each frame.
        http.poll(std::chrono::milliseconds(10));
        clock.advanceTo(clock.now() + Clock::frameLength);
        stage.runFrame();
    }
}

SdlWindow& Headless::window(int width, int height) {
    if (!offscreen || offscreenSize != std::pair(width, height)) {
        offscreen.reset();
        const Point size{static_cast<double>(width), static_cast<double>(height)};
        offscreen = std::make_unique<SdlWindow>("", size, SdlWindow::Mode::offscreen, *engraver);
        offscreenSize = {width, height};
    }
    return *offscreen;
}

void Headless::shot(const std::filesystem::path& file, int width, int height) {
    SdlWindow& target = window(width, height);
    target.draw(stage.sprites(1), stage.size);
    target.savePng(file);
}

std::int64_t Headless::date() const {
    return millisecondsSince1970();
}

Headless::NotedAudio::NotedAudio(Clock& clock, std::vector<std::string>& played)
    : SilentAudio(shareDirectory() / "sounds", clock), played(played) {}

Audio::Channel Headless::NotedAudio::play(std::string_view clip, double volume, std::function<void()> onComplete) {
    played.emplace_back(clip);
    return SilentAudio::play(clip, volume, std::move(onComplete));
}

} // namespace orvane
