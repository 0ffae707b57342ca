/*
 * Speaks radio calls as chains of short clips. transmissionQueue turns a call into clip names and
 * leaves it pending; pendingToActive starts it once the frequency is free. From there a timer
 * leads from clip to clip through playHead and clipSpoken, and the end of the call lets the
 * pending one start.
 */
#include "sounds/Radio.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace orvane {
namespace {

using Words = std::vector<std::string_view>;

// Every clip ends in this much silence, and the next one starts when that begins.
constexpr double gapAdjust = 170;
constexpr double shortestStep = 10;

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> airlines{
    {{"BGT", "bigjet"}, {"STB", "starburst"}, {"SLJ", "slamjet"}, {"BLS", "bluestar"}, {"BJT", "budget"}}};
constexpr std::array digits{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
// In the order of Phrase.
constexpr std::array phrases{"",
                             "request_taxi",
                             "on_the_pushback",
                             "hold_short",
                             "cross",
                             "line_up",
                             "cleared_for_takeoff",
                             "cleared_immediate_takeoff",
                             "expedite_off",
                             "going_around",
                             "slow_down",
                             "speed_up",
                             "right_turn",
                             "left_turn",
                             "will_land"};

void sayDigit(Words& words, char character) {
    // Other characters are passed over in silence, so the letters of a callsign are not spelled
    // out.
    if (character >= '0' && character <= '9')
        words.emplace_back(digits.at(character - '0'));
}

void sayCallsign(Words& words, std::string_view callsign) {
    // BGT204 is spoken as bigjet, two, zero, four; an unlisted code leaves just the digits.
    for (const auto& [code, airline] : airlines)
        if (callsign.starts_with(code))
            words.push_back(airline);
    for (const char character : callsign)
        sayDigit(words, character);
}

void sayRunway(Words& words, std::string_view runway) {
    if (runway.empty())
        return;
    words.emplace_back("runway");
    // Reading starts after the first space, so a trailing 25L gives two, five, left. Without a
    // space, npos + 1 wraps to 0 and the whole text is read.
    for (const char character : runway.substr(runway.find(' ') + 1)) {
        sayDigit(words, character);
        if (character == 'L' || character == 'R')
            words.emplace_back(character == 'L' ? "left" : "right");
    }
}

} // namespace

void Radio::transmissionQueue(int voice, std::string_view callsign, Phrase phrase, std::string_view runway) {
    Words words;
    sayCallsign(words, callsign);
    if (phrase != Phrase::none)
        words.emplace_back(phrases.at(static_cast<std::size_t>(phrase)));
    sayRunway(words, runway);

    voicePrefix = "v" + std::to_string(voice) + "_";
    // A new call replaces one that is still waiting, but does not cut off the one being spoken.
    pendingVoiceArray.clear();
    for (const std::string_view word : words)
        pendingVoiceArray.push_back(voicePrefix + std::string(word));
    // Closes the call and carries no voice prefix. It also means that a queued call is never
    // empty.
    pendingVoiceArray.emplace_back("Gap");
    pendingToActive();
}

void Radio::stopVoices() {
    // The timer and frequencyActive are left alone. The clip under way runs out, and clipSpoken
    // then frees the frequency, so a call queued in between still gets its turn.
    pendingVoiceArray.clear();
    activeVoiceArray.clear();
}

void Radio::pendingToActive() {
    if (frequencyActive || pendingVoiceArray.empty())
        return;
    frequencyActive = true;
    activeVoiceArray = std::exchange(pendingVoiceArray, {});
    playHead();
    cockpitSoundChannel = audio.play(voicePrefix + "cockpit");
}

void Radio::playHead() {
    const std::string& clip = activeVoiceArray.front();
    audio.play(clip);
    // A clip of length 600 hands over after 430. One of 150 would give -20, so it waits the
    // shortest step instead.
    timer.after(std::max(audio.length(clip) - gapAdjust, shortestStep), [this] { clipSpoken(); });
}

void Radio::clipSpoken() {
    // The list may have been emptied by stopVoices since the timer was set.
    if (!activeVoiceArray.empty())
        activeVoiceArray.pop_front();
    if (!activeVoiceArray.empty()) {
        playHead();
        return;
    }
    audio.stop(cockpitSoundChannel);
    // Must come before pendingToActive, which returns at once while the flag is set and would
    // leave the waiting call unspoken.
    frequencyActive = false;
    pendingToActive();
}

} // namespace orvane
