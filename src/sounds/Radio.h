#pragma once

#include "platform/base/Clock.h"
#include "platform/services/Audio.h"
#include "sounds/Phrase.h"

#include <deque>
#include <string>

namespace orvane {

// The frequency. It carries one read-back at a time, stitched from clips, and lets the latest other one wait.
class Radio {
public:
    Radio(Audio& audio, Clock& clock) : audio(audio), timer(clock) {}

    // The runway may be bare ("25R") or in full ("RUNWAY 25R").
    void transmissionQueue(int voice, std::string_view callsign, Phrase phrase, std::string_view runway);
    // The clip that is sounding plays to its end.
    void stopVoices();

private:
    void pendingToActive();
    void playHead();
    void clipSpoken();

    Audio& audio;
    Timer timer;
    std::string voicePrefix;
    std::deque<std::string> pendingVoiceArray;
    std::deque<std::string> activeVoiceArray;
    bool frequencyActive = false;
    Audio::Channel cockpitSoundChannel = 0;
};

} // namespace orvane
