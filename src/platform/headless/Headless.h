#pragma once

#include "platform/Platform.h"
#include "platform/base/Random.h"
#include "platform/display/Art.h"
#include "platform/display/Stage.h"
#include "platform/services/DeviceAudio.h"
#include "platform/services/FolderLock.h"
#include "platform/services/HttpClient.h"
#include "platform/services/SqliteStorage.h"
#include "platform/services/System.h"

#include <fstream>

namespace orvane {

class CairoEngraver;
class SdlWindow;

// The back end without a window or a sound: time passes only when asked to, and what would go out is noted.
class Headless : public System {
public:
    // Without a data directory nothing is saved.
    explicit Headless(Point stageSize, std::uint64_t seed = 1, std::filesystem::path data = {});
    ~Headless() override;

    void frames(int count);
    // FILE.raw is the whole mix, FILE.radio.raw the radio alone (16-bit stereo, 44.1 kHz); FILE.log has the start of
    // each clip.
    void record(const std::filesystem::path& file) { audio.record(file); }
    // A PNG of the stage, drawn as the real window would draw it.
    void shot(const std::filesystem::path& file, int width, int height);
    // The unseen window that draws shots of that size.
    SdlWindow& window(int width, int height);

    void quit() override { quitting = true; }
    void openUrl(const std::string& url) override { opened.push_back(url); }
    void keepAwake() override {}
    void setFullScreen(bool on) override { fullScreen = on; }
    [[nodiscard]] bool isFullScreen() const override { return fullScreen; }
    [[nodiscard]] bool isPhone() const override { return phone; }
    [[nodiscard]] std::int64_t date() const override;
    [[nodiscard]] std::filesystem::path dataDirectory() const override { return data; }

    bool phone = false;
    bool quitting = false;
    std::vector<std::string> opened;
    std::vector<std::string> played;

private:
    // Mixes only once it is told to record: what the player would hear, and the radio alone, at exactly the pace of
    // the clock. Each clip that starts is logged with its sample.
    class NotedAudio : public DeviceAudio {
    public:
        NotedAudio(Clock& clock, std::vector<std::string>& played);
        Channel play(std::string_view clip, double volume, std::function<void()> onComplete) override;
        Channel loop(std::string_view clip, double volume, double every) override;
        void stop(Channel channel) override;
        void stopAll() override;

        void record(const std::filesystem::path& file);
        void keepUp();

    private:
        // A device that keeps perfect time: every clip starts at its moment on the clock.
        Mixer::Sample sampleForNow() override;
        void note(std::string_view clip, Channel channel, double volume);

        std::vector<std::string>& played;
        Mixer radio;
        std::ofstream all, radioAlone, log;
        Mixer::Sample recordedFrom = 0;
    };

    std::filesystem::path data;
    FolderLock lock{data};
    bool fullScreen = true;
    std::unique_ptr<CairoEngraver> engraver;
    std::unique_ptr<SdlWindow> offscreen;
    std::pair<int, int> offscreenSize;

public:
    Art art;
    Clock clock;
    Random random;
    NotedAudio audio{clock, played};
    SqliteStorage storage{data, &lock};
    HttpClient http;
    Graveyard graveyard;
    Stage stage;
    Platform platform{stage, art, clock, random, graveyard, audio, storage, http, *this};
};

} // namespace orvane
