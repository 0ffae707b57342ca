#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

constexpr int longestUsername = 20; // in characters
constexpr int rowsPerBoard = 25;

// What a score server sent, as far as it made sense.
struct ScoreList {
    struct Record {
        std::string username;
        std::string score;
    };

    // Up to the first that lacks a field; none unless the reply was an array.
    std::vector<Record> records;
    bool readable = false; // it was JSON
    bool whole = false;    // and no record lacked a field
};

// Without the characters that reverse or hide the text around them, which have no place in a name.
std::string withoutDirectionControls(std::string_view text);
// Whether it is whole UTF-8, as a name must be.
bool isUtf8(const std::string& text);

// The path and query of the two requests. Dates are milliseconds since 1970.
std::string submission(int levelMode, std::string_view username, int score, std::int64_t date);
std::string scoreQuery(int levelMode, int days, std::int64_t date);

ScoreList readScores(const std::string& reply);

} // namespace orvane
