#pragma once

#include <span>

namespace orvane {

class Aircraft;
class GateManager;

// Tests every pair of the given aircraft: slow ones that meet give way, fast ones crash. An aircraft that waits for a
// gate moves on only when a departure has left a gate of its apron, so whoever that departure waits for passes it.
void keepApart(std::span<Aircraft* const> aircraft, const GateManager& gates);

} // namespace orvane
