#pragma once

#include "platform/Platform.h"
#include "platform/base/Geometry.h"

#include <functional>
#include <string>

namespace orvane {

// Opens a window, lets `start` put the application on the stage and runs it until it ends. Returns the exit status;
// a failure is told in one line on stderr.
int runDesktop(const std::string& title, Point stageSize, const std::function<void(Platform&)>& start);

} // namespace orvane
