/*
 * Ties the parts of the game together and carries it between the front end, a running level and
 * the clean-up after one. Frames move the aircraft and clouds, while ticks update the fleet and,
 * less often, the radar. Pausing, music and crash flags are kept here, so the other parts report
 * to this class instead of tracking them themselves.
 */
#include "general/Game.h"

#include "progress/SavedData.h"
#include "progress/SetSaves.h"

namespace orvane {

Game::Game(Platform& platform)
    : platform(platform), sharedObject(platform.storage.open(saved::mainStore)), career(sharedObject), sites(platform),
      rPTestApp(sites), sounds(platform.audio, platform.clock),
      fleet(*this, platform.clock, platform.random, platform.graveyard), playfield(platform, fleet, *this),
      infoBar(add<InfoBar>(*this)), radars(std::in_place, *this, platform.art, airfield(), raise()), switches(*this),
      scoring(*this), panels(*this), messages(*this), notams(*this), occurrences(*this), levels(*this),
      controlInterface(*this), screens(*this) {
    addSetSaves();
    playfield.updateBackground(airfield());
    playfield.addRunwayArrow();
    infoBar.refresh();
    infoBar.refreshButtons();
    screens.addIntro();
    playfield.addScoreFloater();
    playfield.addBorderMask();
}

void Game::addSetSaves() {
    SetSaves::initializeSavedData(sharedObject, platform.storage.open(saved::newbieStore));
}

void Game::allFrames() {
    fleet.move();
    infoBar.updateScore();
    playfield.clouds.move(airfield().wind);
}

void Game::updateTick() {
    fleet.update();
    // The counter runs 0 to 4 and wraps, so the radar is redrawn on one tick in five.
    updateRadarDotLimiter = (updateRadarDotLimiter + 1) % 5;
    if (updateRadarDotLimiter == 0)
        radars->redraw(fleet);
}

void Game::pause() {
    isPaused = true;
    levels.choosePath.aircraftTimer.stop();
    sounds.mute();
    infoBar.refreshButtons();
}

void Game::unPause() {
    // A note or the quit question holds the game still until it is answered, whoever asks to go on.
    if (levels.isOver() || messages.holdsPause())
        return;
    isPaused = false;
    levels.choosePath.aircraftTimer.resume();
    sounds.unmute();
    // Uses the song last recorded by showAirport or startIntroMusic, so either must set it even
    // when nothing is to play yet.
    sounds.startMusic(currentSongToBePlayed);
    infoBar.refreshButtons();
}

void Game::showAirport(const Airport& airport) {
    // A level opens running, even after a pause in the front end; nothing that the pause stopped is resumed.
    isPaused = false;
    shift.airport = &airport;
    playfield.updateBackground(airport);
    // The old radars are taken off the display while they still exist, since emplace destroys them
    // before building the new ones.
    radars->remove();
    radars.emplace(*this, platform.art, airport, raise());
    infoBar.refresh();

    currentSongToBePlayed = airport.song;
    // Cleared so that startIntroMusic will start the title song again on the way back to the front
    // end.
    introMusicPlaying = false;
    sounds.stopMusic();
    sounds.startMusic(airport.song);
}

void Game::arrivalEntered() {
    // Each call puts its node above the rest, so the order matters: clouds lowest, then radar,
    // with the info bar last and on top.
    playfield.bringToTop(playfield.clouds);
    setRadarIndexToTop();
    playfield.bringToTop(infoBar);
}

std::function<void(Node&)> Game::raise() {
    return [this](Node& node) { playfield.bringToTop(node); };
}

void Game::startIntroMusic() {
    currentSongToBePlayed = Sounds::titleSong;
    // With music off the flag stays false, so a later call with music on still starts the song.
    if (introMusicPlaying || !sounds.musicOn)
        return;
    sounds.stopMusic();
    sounds.startMusic(Sounds::titleSong);
    introMusicPlaying = true;
}

void Game::menuFunction() {
    cleanUp();
    screens.addMenu();
}

void Game::replayFunction() {
    cleanUp();
    startGame(airfield());
}

// Shared by the menu and replay paths, which both need the old level gone before anything new
// opens.
void Game::cleanUp() {
    rPTestApp.achievement.clear();
    notams.reset();
    fleet.recycleAll();
    showAircraft();
    scoring.reset();
    messages.closeAll();
    levels.closeLevel();
    sounds.stopAll();
    // Undoes the mute of a pause, which would otherwise carry over when the player leaves a paused
    // level.
    sounds.unmute();
    isPaused = false;
    infoBar.closeSettingsSlider();
    infoBar.refreshButtons();
}

void Game::crashBegan() {
    // The exchange lets the first report through and drops repeats, so a crash reported by two
    // aircraft sounds and counts once. leftPlay arms it again.
    if (std::exchange(crashSoundPlayed, true))
        return;
    sounds.playEffect("Crash");
    career.countCrash();
}

void Game::crashEnded() {
    // Several aircraft may finish crashing, but the level is ended by the first alone.
    if (!std::exchange(endTheLevel, true))
        levels.levelOverAfterCrash();
}

void Game::leftPlay(Aircraft& aircraft) {
    crashSoundPlayed = false;
    // Drops the pointer held for a gesture in progress, so a later release can't act on an
    // aircraft no longer in play.
    controlInterface.letGo(aircraft);
    if (panels.isOpenFor(aircraft))
        panels.closePanel();
}

void Game::readBack(const Aircraft& aircraft, Phrase phrase, std::string_view runway) {
    sounds.transmissionQueue(aircraft.voice, aircraft.callsign, phrase, runway);
}

} // namespace orvane
