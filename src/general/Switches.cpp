/*
 * Ties each setting to a live flag elsewhere in the game and to a key in the store. The
 * constructor writes the stored values into those flags, so the sounds and the playfield must
 * exist before it runs.
 */
#include "general/Switches.h"

#include "general/Game.h"
#include "progress/SavedData.h"

namespace orvane {
namespace {

// In the order of Switch.
constexpr std::array savedKeys{saved::musicOn, saved::soundOn, saved::voiceOn, saved::cloudsVisible,
                               saved::datatagVisible};

} // namespace

Switches::Switches(Game& game) : game(game) {
    for (std::size_t i = 0; i < savedKeys.size(); ++i)
        value(static_cast<Switch>(i)) = saved::isOn(game.sharedObject, savedKeys.at(i));
}

// The order must match both Switch and savedKeys, as all three are joined by index alone. The
// method can be const because the flags belong to other objects.
bool& Switches::value(Switch which) const {
    const std::array values{&game.sounds.musicOn, &game.sounds.soundOn, &game.sounds.voiceOn,
                            &game.playfield.clouds.visible, &game.datatagVisible};
    return *values.at(static_cast<std::size_t>(which));
}

bool Switches::isOn(Switch which) const {
    return value(which);
}

void Switches::toggle(Switch which) {
    const bool on = value(which) = !isOn(which);
    game.sharedObject.setFlag(savedKeys.at(static_cast<std::size_t>(which)), on);
    game.sharedObject.flush();
    // Only music and voices need a further step, to start or stop what is playing. Datatags, for
    // one, are read afresh at every showAircraft.
    if (which == Switch::music && on)
        game.sounds.startMusic(game.currentSongToBePlayed);
    if (which == Switch::music && !on)
        game.sounds.stopMusic();
    if (which == Switch::voice && !on)
        game.sounds.stopVoices();
    game.infoBar.refreshButtons();
}

} // namespace orvane
