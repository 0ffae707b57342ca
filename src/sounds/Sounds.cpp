/*
 * Each request to be heard passes its switch here on its way to the audio or the radio. Effects
 * and voices also heed `muted`, while results and music don't, so `mute` has to stop a running
 * song itself. A nonzero `songSoundChannel` stands for a song that plays.
 */
#include "sounds/Sounds.h"

#include <utility>

namespace orvane {
namespace {

// The two short songs start again on the bar, over their own last notes. The others play to their end.
std::optional<double> loopLength(int song) {
    if (song == Sounds::titleSong)
        return 15338;
    return song == 9 ? std::optional(9016.0) : std::nullopt;
}

} // namespace

bool Sounds::playEffect(std::string_view clip) {
    if (!soundOn || muted)
        return false;
    audio.play(clip);
    return true;
}

void Sounds::playResult(bool success) {
    if (soundOn)
        audio.play(success ? "Success" : "Failure");
}

void Sounds::transmissionQueue(int voice, std::string_view callsign, Phrase phrase, std::string_view runway) {
    if (voiceOn && !muted)
        radio.transmissionQueue(voice, callsign, phrase, runway);
}

void Sounds::startMusic(int song) {
    // Kept even if nothing starts: 3 asked for during song 1 is what plays when song 1 ends.
    songNumberForRepeat = song;
    if (!musicOn || songSoundChannel != 0)
        return;
    const std::string clip = "Song" + std::to_string(song);
    const double volume = song == titleSong ? 0.2 : 0.4;
    if (const auto loop = loopLength(song)) {
        songSoundChannel = audio.loop(clip, volume, *loop);
    } else {
        songSoundChannel = audio.play(clip, volume, [this] { restartSong(songNumberForRepeat); });
    }
}

void Sounds::restartSong(int song) {
    // Without this, `startMusic` would take the song that has just ended for a running one and
    // return.
    songSoundChannel = 0;
    startMusic(song);
}

void Sounds::stopMusic() {
    if (songSoundChannel != 0)
        audio.stop(std::exchange(songSoundChannel, 0));
}

void Sounds::mute() {
    muted = true;
    stopAll();
}

void Sounds::stopAll() {
    stopMusic();
    stopVoices();
    audio.stopAll();
}

} // namespace orvane
