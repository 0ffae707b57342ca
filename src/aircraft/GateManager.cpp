/*
 * Gives arrivals a gate on their route's apron, or stops and queues them until one frees. A freed
 * gate is passed on through the same method that serves new arrivals. Holders and queues are plain
 * pointers that own nothing.
 */
#include "aircraft/GateManager.h"

#include "aircraft/Aircraft.h"

#include <algorithm>

namespace orvane {

void GateManager::assignAvailableGate(Aircraft& aircraft) {
    ApronState& apron = at(aircraft.path->apron);
    auto* free = std::ranges::find_if(apron.gates, [](const Gate& gate) { return !gate.blocked && !gate.holder; });
    if (free == apron.gates.end()) {
        aircraft.stop();
        apron.waiting.push_back(&aircraft);
        return;
    }
    free->holder = &aircraft;
    // Gates count from 1, so the first in the array is gate 1.
    aircraft.gate = static_cast<int>(free - apron.gates.begin()) + 1;
    aircraft.rollAt(speedTaxi);
    aircraft.path->chooseGate(aircraft.gate);
}

void GateManager::makeGateAvailable(const Aircraft& aircraft) {
    for (ApronState& apron : state) {
        // Done before any gate is passed on, so that the one leaving cannot be handed a gate
        // itself.
        std::erase(apron.waiting, &aircraft);
        auto* held = std::ranges::find(apron.gates, &aircraft, &Gate::holder);
        if (held == apron.gates.end())
            continue;
        held->holder = nullptr;
        if (held->blocked || apron.waiting.empty())
            continue;
        Aircraft& next = *apron.waiting.front();
        // Taken out of the line first, or it would hold a gate and still count as waiting.
        apron.waiting.erase(apron.waiting.begin());
        assignAvailableGate(next);
    }
}

const GateManager::ApronState* GateManager::queueOf(const Aircraft& aircraft) const {
    const auto* apron = std::ranges::find_if(
        state, [&](const ApronState& one) { return std::ranges::count(one.waiting, &aircraft) > 0; });
    return apron == state.end() ? nullptr : &*apron;
}

} // namespace orvane
