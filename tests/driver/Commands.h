#pragma once

#include "driver/Session.h"

namespace orvane {

// Carries out one line of the test driver's language and answers with one line of JSON.
std::string runCommand(Session& session, const std::string& line);

} // namespace orvane
