/*
 * Runs the application in a window: it owns the window, the clock, the stage and the services, and
 * drives them from one loop. Each pass brings the game's clock up to real time, draws if something
 * may have changed, then sleeps until the next frame, timer, drawing or event. Game time is real
 * time less an epoch, which is pushed forward after a long stall. The flags for stale, gliding and
 * exposed carry the need to draw from one step to the next.
 */
#include "platform/sdl/Desktop.h"

#include "platform/base/Random.h"
#include "platform/display/Art.h"
#include "platform/sdl/DesktopSystem.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/services/FolderLock.h"
#include "platform/services/HttpClient.h"
#include "platform/services/SqliteStorage.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <iostream>
#include <random>

namespace orvane {
namespace {

// In milliseconds, the most game time that one pass of the loop makes up for.
constexpr double longestCatchUp = 250;

// Letters give their capital's code, so A is 65 with or without shift. Symbols up to the digit 9,
// such as escape, enter and space, keep their own code, and the rest give 0.
int keyCodeOf(const SDL_Keysym& pressed) {
    // By their place, since on some keyboards the digits need the shift key.
    if (pressed.scancode >= SDL_SCANCODE_1 && pressed.scancode <= SDL_SCANCODE_9)
        return pressed.scancode - SDL_SCANCODE_1 + '1';
    const SDL_Keycode symbol = pressed.sym;
    if (symbol >= SDLK_a && symbol <= SDLK_z)
        return symbol - SDLK_a + 'A';
    // SDL numbers the keypad from 1 to 9 and then 0, so the last gives (9 + 1) % 10 = 0.
    if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_0)
        return key::keypad0 + (symbol - SDLK_KP_1 + 1) % 10;
    if (symbol == SDLK_KP_ENTER)
        return key::enter;
    return symbol <= SDLK_9 ? symbol : 0;
}

// In milliseconds from an arbitrary start, so only differences mean anything.
double realTime() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000 / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Calling an empty std::function would throw.
void notify(const std::function<void()>& listener) {
    if (listener)
        listener();
}

// The SDL back end and its main loop.
class Desktop {
public:
    Desktop(const std::string& title, Point stageSize)
        : window(title, stageSize, SdlWindow::Mode::fullScreen, engraver), system(window, stageSize),
          stage(stageSize, graveyard) {
        window.setIcon(*art.drawing("Icon").parts.at(0).picture);
    }

    // Runs while the members still exist, so that what is destroyed here can still reach the
    // services.
    ~Desktop() {
        stage.removeChildren();
        graveyard.clear();
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // The epoch is taken after the start, so that the time spent loading does not count as game
    // time.
    void run(const std::function<void(Platform&)>& start) {
        start(platform);
        epoch = realTime();
        while (!system.quitting) {
            catchUp();
            draw();
            waitForInput();
        }
    }

private:
    void catchUp() {
        // With the clock at 1000, the epoch at 5000 and real time at 9000, 4000 would be due. The
        // epoch moves to 9000 - 1000 - 250 = 7750, and the game goes on to 1250 only.
        epoch = std::max(epoch, realTime() - clock.now() - longestCatchUp);
        const double now = realTime() - epoch;
        // Each frame runs with the clock at its own time, even when several are made up for at
        // once. Afterwards the next frame lies after now, on which the fraction in draw() relies.
        for (; nextFrame <= now; nextFrame += Clock::frameLength) {
            clock.advanceTo(nextFrame);
            stage.runFrame();
            stale = true;
        }
        // Asked before the clock moves on to now, while what falls due in between is still
        // waiting.
        stale |= clock.nextDue().value_or(now + 1) <= now;
        clock.advanceTo(now);
        http.poll();
        graveyard.clear();
    }

    // Draws at the display's rate while something changes, and not at all otherwise, nor while nobody can see it.
    void draw() {
        // Leaving here keeps the flags set, so a change that comes too early is drawn once its
        // time has come.
        if (clock.now() < nextDraw || !(stale || gliding || exposed))
            return;
        stale = gliding = false;
        // With exposed set, later passes come back here, and the first to find the window visible
        // draws it even if nothing has changed.
        if (window.unseen()) {
            exposed = true;
            return;
        }
        // How far time has gone from the last frame to the next, from 0 up to but not including 1:
        // with frames of 20 ms and the next one 5 ms away, 1 - 5 / 20 = 0.75.
        stage.sprites(1 - (nextFrame - clock.now()) / Clock::frameLength, sprites);
        if (std::exchange(handShown, stage.overControl()) != stage.overControl())
            SDL_SetCursor(handShown ? hand.get() : SDL_GetDefaultCursor());
        gliding = std::ranges::any_of(sprites, &Sprite::moving);
        if (!exposed && window.shows(sprites))
            return;
        if (std::exchange(exposed, false))
            window.forget();
        window.draw(sprites, stage.size);
        window.present();
        // A little sooner where vsync holds the pace, for that to wait for the display.
        nextDraw = clock.now() + refreshInterval() * (window.showsParts() ? 1 : 0.9);
    }

    // In milliseconds: 60 Hz gives about 16.7, which draw() cuts to 15 where the window cannot
    // show parts. A rate of 0 means that it is unknown, and 60 is assumed.
    [[nodiscard]] double refreshInterval() const {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.handle()), &mode);
        return 1000.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
    }

    void waitForInput() {
        double wake = std::min(nextFrame, clock.nextDue().value_or(nextFrame));
        if (gliding || stale)
            wake = std::min(wake, nextDraw);
        // Rounded up, since waking a fraction early would only spin the loop: 3.2 ms left waits 4.
        // It is kept from going negative because SDL takes -1 as waiting without end.
        const int timeout = std::max(0, static_cast<int>(std::ceil(wake - (realTime() - epoch))));
        SDL_Event event{};
        // Only the first event is waited for; those already queued are handled before the next
        // drawing.
        for (bool any = SDL_WaitEventTimeout(&event, timeout) == 1; any && !system.quitting;
             any = SDL_PollEvent(&event) == 1)
            handle(event);
    }

    void handle(const SDL_Event& event) {
        stale = true;
        switch (event.type) {
        case SDL_MOUSEMOTION:
            return stage.move(onStage(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return handleButton(event.button);
        case SDL_KEYDOWN:
            return stage.keyDown(keyCodeOf(event.key.keysym));
        case SDL_TEXTINPUT:
            return stage.type(event.text.text);
        case SDL_APP_DIDENTERFOREGROUND:
            return notify(system.onActivate);
        case SDL_APP_WILLENTERBACKGROUND:
            return notify(system.onDeactivate);
        case SDL_QUIT:
            system.quit();
            return notify(system.onClose);
        default:
            window.hear(event);
            // A window event may mean that the contents were lost or resized, so the next drawing
            // does not rely on what was shown.
            exposed |= event.type == SDL_WINDOWEVENT;
        }
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT)
            return;
        if (event.state == SDL_PRESSED)
            stage.press(onStage(event.x, event.y));
        else
            stage.release(onStage(event.x, event.y));
    }

    // From window coordinates to stage units: in a window 960 wide with a stage of 1920, x = 480
    // becomes 960.
    [[nodiscard]] Point onStage(int x, int y) const {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window.handle(), &width, &height);
        return {x * stage.size.x / width, y * stage.size.y / height};
    }

    // Declared first and so destroyed last: the lock is held until the storage that points to it
    // is gone. The order matters below as well, since members are handed to those declared after
    // them.
    FolderLock lock{userDataDirectory()};
    CairoEngraver engraver;
    Art art{shareDirectory(), engraver};
    SdlWindow window;
    DesktopSystem system;
    Clock clock;
    Random random{std::random_device()()};
    SdlAudio audio{shareDirectory() / "sounds", clock};
    SqliteStorage storage{userDataDirectory(), &lock};
    HttpClient http;
    Graveyard graveyard;
    Stage stage;
    Platform platform{stage, art, clock, random, graveyard, audio, storage, http, system};
    Owned<SDL_Cursor, SDL_FreeCursor> hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};

    double epoch = 0; // the real time at which the game's clock would have read 0
    double nextFrame = Clock::frameLength;
    double nextDraw = 0;
    std::vector<Sprite> sprites; // of the last look at the stage
    bool exposed = true;
    bool gliding = false;
    bool stale = true; // something may have changed since the stage was last looked at
    bool handShown = false;
};

} // namespace

void showMessageBox(const std::string& title, const std::string& line) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
}

int runDesktop(const std::string& title, Point stageSize, const std::function<void(Platform&)>& start,
               const TellFailure& tell) {
    // SDL turns SIGTERM and SIGINT into a quit event. A closed terminal should end the game as tidily.
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    try {
        // The temporary is destroyed before the return, and before the handler if something
        // throws, so the window is gone by the time the failure is told.
        Desktop(title, stageSize).run(start);
        return 0;
    } catch (const std::exception& fault) {
        std::cerr << title << ": " << fault.what() << '\n';
        // The box has the title above it, and shows the sentence alone.
        std::string sentence = fault.what();
        // An empty message has no first letter, and toupper is undefined for negative chars, hence
        // the cast.
        if (!sentence.empty())
            sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
        tell(title, sentence);
        return 1;
    }
}

} // namespace orvane
