/*
 * Drives the game from the stage's frames and passes key presses, closing and, on phones,
 * activation to it. Outside a pause each frame runs allFrames, and the slower work is spread over
 * a cycle of four frames. Autosave and the drawing of aircraft go on during a pause too.
 */
#include "general/Orvane.h"

#include "platform/display/Stage.h"
#include "platform/services/System.h"

namespace orvane {

Orvane::Orvane(Platform& platform) : game(add<Game>(platform)) {
    System& system = platform.system;
    system.keepAwake();
    system.onClose = [this] { game.levels.abandon(); };
    platform.stage.onFrame([this] { enterFrame(); });
    platform.stage.onKey = [this, phone = system.isPhone()](int keyCode) {
        game.panels.keyDownHandler(keyCode);
        if (phone)
            handleKeys();
    };
    if (system.isPhone()) {
        system.onActivate = [this] { handleActivate(); };
        system.onDeactivate = [this] { handleDeactivate(); };
    }
}

void Orvane::enterFrame() {
    // Taken before the ticks, so a pause that begins in one of them does not change what autosave
    // is told for this frame.
    const bool inPlay = !game.paused() && game.levels.modeChosen();
    if (!game.paused()) {
        frameCount = (frameCount + 1) % 32;
        game.allFrames();
        // updateTick falls on counts 0, 4, 8 and so on, separate on 2, 6, 10, so the two never
        // share a frame.
        if (frameCount % 4 == 0)
            game.updateTick();
        else if (frameCount % 4 == 2)
            game.fleet.separate();
    }
    game.autosave.frame(inPlay);
    game.showAircraft();
}

void Orvane::handleActivate() {
    game.platform.system.keepAwake();
    if (game.paused())
        game.pause();
    if (!game.sounds.musicOn) {
        game.sounds.musicOn = true;
        game.sounds.startMusic(game.currentSongToBePlayed);
        game.infoBar.refreshButtons();
    }
}

void Orvane::handleDeactivate() {
    if (game.introMusicPlaying)
        leave();
    else
        suspendLevel();
}

void Orvane::handleKeys() {
    if (!game.introMusicPlaying)
        suspendLevel();
    else if (!game.screens.menuShown())
        leave();
}

// Clears the flag directly and not through Switches::toggle, so the stored music setting stays as
// the player left it.
void Orvane::suspendLevel() {
    game.sounds.musicOn = false;
    game.pause();
}

void Orvane::leave() {
    game.sounds.stopAll();
    game.platform.system.quit();
}

} // namespace orvane
