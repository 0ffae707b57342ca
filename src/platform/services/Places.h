#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace orvane {

// Where the game's art and sounds lie: beside the program in a build tree, where the install put them otherwise.
std::filesystem::path shareDirectory();

// Where the player's data is kept, by the XDG rules. Empty if the user has no home.
std::filesystem::path userDataDirectory();

// Hands the address to the user's browser, without a shell and without waiting for it.
void openInBrowser(const std::string& url);

std::int64_t millisecondsSince1970();

} // namespace orvane
