#pragma once

#include "general/ControlInterface.h"
#include "general/InfoBar.h"
#include "general/Playfield.h"
#include "general/Scoring.h"
#include "general/Switches.h"
#include "levels/Levels.h"
#include "levels/Notams.h"
#include "levels/Occurrences.h"
#include "online/RPTestApp.h"
#include "panels/Panels.h"
#include "platform/services/Store.h"
#include "popups/Messages.h"
#include "progress/Autosave.h"
#include "progress/Career.h"
#include "radar/Radars.h"
#include "screens/Screens.h"
#include "sounds/Sounds.h"

#include <optional>

namespace orvane {

// The hub. It owns every part of the game, and the parts find each other through it.
class Game : public Node, public Hub {
public:
    explicit Game(Platform& platform);

    // The ticks of the frame clock.
    void allFrames();
    void updateTick();
    void showAircraft() { playfield.showAircraft(datatagVisible); }

    void pause();
    void unPause();
    [[nodiscard]] bool paused() const { return isPaused; }

    void startGame(const Airport& airport) { levels.newLevel(airport); }
    void showAirport(const Airport& airport);
    void menuFunction();
    void replayFunction();
    // Back to the state without a level.
    void cleanUp();
    [[nodiscard]] const Airport& airfield() const { return *shift.airport; }

    // Gives the stores the defaults that they lack.
    void addSetSaves();
    // Starts the title song, unless it is playing or music is off.
    void startIntroMusic();

    void adjustScore(Aircraft& aircraft, int points) override { scoring.adjustScore(aircraft, points); }
    void planeMoved() override { scoring.planeMoved(); }
    void delay() override { scoring.delay(); }
    void loseEfficiency(double points) override { scoring.changeEfficiency(-points); }
    void checkForClosure(Aircraft& aircraft) override { notams.checkForClosure(aircraft); }
    void checkForNoiseAbatement(Aircraft& aircraft) override { notams.checkForNoiseAbatement(aircraft); }
    [[nodiscard]] bool takeoffsDisabled() const override { return notams.takeoffsDisabled(); }
    void crashBegan() override;
    void crashEnded() override;
    void leftPlay(Aircraft& aircraft) override;
    void refreshPanel(Aircraft& aircraft) override { panels.refreshPanel(aircraft); }
    void hideRunwayArrow() override { playfield.hideRunwayArrow(); }
    void setAircraftIndex(Aircraft& aircraft, Depth depth) override { playfield.setAircraftIndex(aircraft, depth); }
    // An arrival has come: the clouds, then the radars, then the bar go on top.
    void arrivalEntered();
    void setRadarIndexToTop() { radars->toTop(); }
    void readBack(const Aircraft& aircraft, Phrase phrase, std::string_view runway) override;
    bool playEffect(std::string_view clip) override { return sounds.playEffect(clip); }

    Platform& platform;
    Store& sharedObject;
    Shift shift{.airport = &KLAS};
    Career career;
    Autosave autosave{sharedObject};
    Sites sites;
    RPTestApp rPTestApp;
    Sounds sounds;
    Fleet fleet;

    bool datatagVisible = true;
    int currentSongToBePlayed = Sounds::titleSong;
    bool introMusicPlaying = false;
    // A collision has two wrecks. These two see to it that it is heard, counted and paid for once.
    bool crashSoundPlayed = false;
    bool endTheLevel = false;

    // What shows, from the bottom up; after them the runway arrow, the intro, the score floater and the border
    // mask, and then whatever comes, each on top as it comes.
    Playfield playfield;
    InfoBar& infoBar;

private:
    std::optional<Radars> radars;

public:
    Switches switches;
    Scoring scoring;
    Panels panels;
    Messages messages;
    Notams notams;
    Occurrences occurrences;
    Levels levels;
    ControlInterface controlInterface;
    Screens screens;

private:
    // Brings a child to the top, beneath the overlays open over it.
    std::function<void(Node&)> raise();

    int updateRadarDotLimiter = 0;
    bool isPaused = false;
};

} // namespace orvane
