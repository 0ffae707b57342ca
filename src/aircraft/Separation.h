#pragma once

#include <span>

namespace orvane {

class Aircraft;

// Tests every pair of the given aircraft: slow ones that meet give way, fast ones crash.
void keepApart(std::span<Aircraft* const> aircraft);

} // namespace orvane
