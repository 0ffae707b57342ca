#include "screens/Screens.h"

#include "general/Game.h"
#include "screens/HighScore.h"

namespace orvane {

void Screens::addIntro() {
    game.startIntroMusic();
    Clip& play = layer.add<Clip>(game.platform.art, "Button_large");
    play.name = "play_button";
    play.onClick = [this] {
        removeAll();
        game.startGame(KLAS);
    };
}

void Screens::loadHighScore() {
    layer.add<HighScore>(game);
}

} // namespace orvane
