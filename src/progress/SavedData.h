#pragma once

#include "platform/services/Store.h"

#include <string>
#include <string_view>

// The names under which progress and settings are kept, and readers that make sense of whatever is found there.
namespace orvane::saved {

inline constexpr std::string_view mainStore = "SavedData1029";
inline constexpr std::string_view newbieStore = "SavedDataNewbie1029";

inline constexpr std::string_view totalMovements = "totalMovements";
inline constexpr std::string_view rank = "rank";
inline constexpr std::string_view crashes = "crashes";
inline constexpr std::string_view newbieVector = "newbie_vector";

inline constexpr std::string_view soundOn = "soundOn";
inline constexpr std::string_view voiceOn = "voiceOn";
inline constexpr std::string_view musicOn = "musicOn";
inline constexpr std::string_view cloudsVisible = "cloudsVisible";
inline constexpr std::string_view datatagVisible = "datatagVisible";

// Each airport has one of each of these, under `key`.
inline constexpr std::string_view timeTrialScore = "tt_score";
inline constexpr std::string_view buildingTrafficScore = "bt_score";
inline constexpr std::string_view efficiencyScore = "e_score";
inline constexpr std::string_view continuousPlayVorlix = "cp_vorlix";
inline constexpr std::string_view buildingTrafficVorlix = "bt_vorlix";

std::string key(std::string_view icao, std::string_view item);

inline constexpr int largestCount = 999'999'999;

// A whole number from 0 to `largestCount`; 0 if there is no number.
int count(const Store& store, std::string_view key);
// From 0 to 100; 0 if there is no number.
double percentage(const Store& store, std::string_view key);
// False unless it was saved as true.
bool isSet(const Store& store, std::string_view key);
// A switch is on unless it was saved as off.
bool isOn(const Store& store, std::string_view key);

} // namespace orvane::saved
