#pragma once

#include "platform/Platform.h"
#include "platform/base/Geometry.h"

#include <functional>
#include <string>

namespace orvane {

// Tells the player, who may have started the game from a menu and sees no terminal, why it ends.
using TellFailure = std::function<void(const std::string& title, const std::string& line)>;

// In a message box of the system's, which waits for the player to close it.
void showMessageBox(const std::string& title, const std::string& line);

// Opens a window, lets `start` put the application on the stage and runs it until it ends. Returns the exit status;
// a failure is told in one line on stderr, and that line is told again to `tell`.
int runDesktop(const std::string& title, Point stageSize, const std::function<void(Platform&)>& start,
               const TellFailure& tell = showMessageBox);

} // namespace orvane
