/*
 * Swaps front-end screens on the game's display. Showing one first removes whatever is up, be it a
 * screen or the score board, so at most one of the two pointers is set.
 */
#include "screens/Screens.h"

#include "general/Game.h"
#include "general/Overlays.h"
#include "screens/Achievements.h"
#include "screens/Help.h"
#include "screens/HighScore.h"
#include "screens/Instructions.h"
#include "screens/Intro.h"
#include "screens/Menu.h"
#include "screens/Settings.h"
#include "screens/TrophyCase.h"

namespace orvane {

template <class T, class... Args>
void Screens::show(Args... args) {
    removeAll();
    shown = &game.add<InForeground<T>>(game, args...);
}

void Screens::addIntro() {
    show<Intro>();
    game.startIntroMusic();
}

void Screens::addMenu() {
    show<Menu>();
    game.startIntroMusic();
}

void Screens::addSettings() {
    show<Settings>();
}

void Screens::addHelp() {
    show<Help>();
}

void Screens::addTrophyCase() {
    show<TrophyCase>();
}

void Screens::addAchievements() {
    show<Achievements>();
}

void Screens::loadInstructions(int page) {
    show<Instructions>(page);
}

void Screens::loadHighScore() {
    removeAll();
    // The board is a plain Node, not a Screen, so it has a pointer of its own and current() stays
    // null.
    board = &game.add<InForeground<HighScore>>(game);
}

void Screens::removeAll() {
    // Both pointers are cleared while the list is built, before the first removal, so neither
    // points to a screen on its way out.
    for (Node* screen : {static_cast<Node*>(std::exchange(shown, nullptr)), std::exchange(board, nullptr)})
        if (screen)
            screen->remove();
}

bool Screens::menuShown() const {
    // A null pointer casts to null, so this is false when no screen shows.
    return dynamic_cast<const Menu*>(shown) != nullptr;
}

} // namespace orvane
