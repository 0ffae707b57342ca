/*
 * Opens and closes the three windows and keeps a pointer to each while it is open, null otherwise.
 * The note and the quit question pause the game, and their buttons clear the pointer before
 * resuming it, so that holdsPause no longer counts the window by then. The bubble leaves the game
 * running and goes away by itself.
 */
#include "popups/Messages.h"

#include "general/Game.h"
#include "general/Overlays.h"
#include "platform/services/System.h"
#include "popups/Widgets.h"

namespace orvane {
namespace {

// The pointer is cleared before the clip is removed, so it never refers to a removed window. Does
// nothing if the window isn't open.
void dismiss(Clip*& window) {
    if (window)
        std::exchange(window, nullptr)->remove();
}

} // namespace

Clip& Messages::open(std::string_view drawing) {
    return game.add<InForeground<Clip>>(game.platform.art, drawing);
}

void Messages::openPopup(std::string_view message) {
    if (popup)
        return;
    popup = &open("Popup");
    popup->name = "popup";
    popup->position = {-10, 694};
    TextField& field = popup->text("message");
    field.set(std::string(message));
    // Moves a short message down by 10 for each line it has under four: one line moves 30, four or
    // more stay put.
    field.position.y += 10 * std::max(4 - field.lineCount(), 0);
    popup->onClick = [this] { closePopup(); };
    popup->atFrame(201, [this] { closePopup(); });
    popup->play();
}

void Messages::closePopup() {
    dismiss(popup);
}

void Messages::addOkayPopup(std::string_view title, std::string_view body) {
    game.pause();
    // A new note replaces one that is still open, unlike the bubble, which keeps its first
    // message.
    dismiss(okayPopup);
    okayPopup = &open("OkayPopup");
    okayPopup->position = {540, 352};
    keepDraggableInSight(*okayPopup);
    okayPopup->text("note1").set(std::string(title));
    okayPopup->text("note2").set(std::string(body));
    setButton(okayPopup->part("button1"), "Okay", [this] {
        dismiss(okayPopup);
        game.unPause();
    });
}

void Messages::openAlert_quit() {
    if (alert_quit)
        return;
    game.pause();
    game.levels.setPopupVisible(false);
    alert_quit = &open("Alert_quit");
    alert_quit->position = {500, 375};
    alert_quit->text("question").set("Are you sure you want to quit?");
    setButton(alert_quit->part("playButton"), "WAIT, NO!", [this] { closeAlert_quit(); });
    setButton(alert_quit->part("menuButton"), "YES, I QUIT!", [this] { quit(); });
}

void Messages::closeAlert_quit() {
    // After the crash sound the question stays open and the game isn't resumed from here.
    if (game.crashSoundPlayed)
        return;
    dismiss(alert_quit);
    game.levels.setPopupVisible(true);
    game.unPause();
}

void Messages::quit() {
    // The application ends only after the current event, so the rest of this method still runs.
    game.platform.system.quit();
    game.levels.abandon();
    if (!game.crashSoundPlayed)
        game.menuFunction();
}

// Only removes the windows: it neither resumes the game nor shows the level's popup again.
void Messages::closeAll() {
    dismiss(popup);
    dismiss(okayPopup);
    dismiss(alert_quit);
}

} // namespace orvane
