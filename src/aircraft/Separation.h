#pragma once

#include <span>

namespace orvane {

class Aircraft;
class GateManager;

// Tests every pair of the given aircraft: slow ones that meet give way, fast ones crash. Nobody gives way to an
// aircraft that waits for a gate, since it moves on only when a departure has left a gate of its apron.
void keepApart(std::span<Aircraft* const> aircraft, const GateManager& gates);

} // namespace orvane
