#pragma once

#include <span>

namespace orvane {

class Aircraft;
class GateManager;

// Tests every pair of the given aircraft: slow ones that meet give way, fast ones crash. An aircraft that waits for a
// gate moves on only when a gate of its apron frees, so the traffic waits behind it but for one that holds a gate
// which the line would then wait for in vain.
void keepApart(std::span<Aircraft* const> aircraft, const GateManager& gates);

} // namespace orvane
