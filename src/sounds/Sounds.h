#pragma once

#include "sounds/Radio.h"

namespace orvane {

// All that the player hears, under the three switches: effects, the radio and one song at a time.
class Sounds {
public:
    static constexpr int titleSong = 2;

    Sounds(Audio& audio, Clock& clock) : audio(audio), radio(audio, clock) {}

    // False if it was not played.
    bool playEffect(std::string_view clip);
    // The end of a level is heard although the game has just been paused.
    void playResult(bool success);

    void transmissionQueue(int voice, std::string_view callsign, Phrase phrase, std::string_view runway);
    void stopVoices() { radio.stopVoices(); }

    // Starts nothing while a song plays or music is off. A song repeats until it is stopped.
    void startMusic(int song);
    void stopMusic();

    // Stops everything, and keeps effects and voices silent until `unmute`. The switches stay as the player set them.
    void mute();
    void unmute() { muted = false; }
    void stopAll();

    bool soundOn = true;
    bool voiceOn = true;
    bool musicOn = true;

private:
    void restartSong(int song);

    Audio& audio;
    Radio radio;
    bool muted = false;
    int songNumberForRepeat = 0;
    Audio::Channel songSoundChannel = 0;
};

} // namespace orvane
