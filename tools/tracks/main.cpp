/*
 * Writes the survey of one airport to an SVG file, returning 2 for a wrong call or unknown airport
 * and 1 when writing fails.
 */
#include "tracks/Survey.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// A file that keeps its date spares the build a painting.
bool writeIfChanged(const std::filesystem::path& file, const std::string& text) {
    // A missing file reads as empty text, which differs from the SVG and so gets written.
    std::ifstream old(file);
    if (std::string(std::istreambuf_iterator<char>(old), {}) == text)
        return true;
    // The flush brings out write errors before the stream's state is tested.
    return static_cast<bool>(std::ofstream(file) << text << std::flush);
}

} // namespace

int main(int count, char** words) {
    const orvane::Airport* airport = count == 3 ? orvane::findAirport(words[1]) : nullptr;
    if (airport == nullptr) {
        std::cerr << "usage: orvane-tracks ICAO OUT.svg\n";
        return 2;
    }
    if (!writeIfChanged(words[2], orvane::tracks::survey(*airport))) {
        std::cerr << "orvane-tracks: cannot write " << words[2] << '\n';
        return 1;
    }
    return 0;
}
