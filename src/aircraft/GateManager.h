#pragma once

#include "aircraft/FlightState.h"

#include <array>
#include <vector>

namespace orvane {

class Aircraft;

// Hands out the stands of an airport's aprons, first come first served. Gates are numbered from 1.
class GateManager {
public:
    static constexpr int gatesPerApron = 4;

    struct Gate {
        bool blocked = false;
        const Aircraft* holder = nullptr;
    };
    struct ApronState {
        std::array<Gate, gatesPerApron> gates;
        std::vector<Aircraft*> waiting;
    };

    // Sends the aircraft to the lowest free gate of its apron, or stops it and queues it.
    void assignAvailableGate(Aircraft& aircraft);
    // Frees the aircraft's gate for the next in line, or gives up its place in the line.
    void makeGateAvailable(const Aircraft& aircraft);

    // True while the aircraft stands in the queue of an apron.
    [[nodiscard]] bool waits(const Aircraft& aircraft) const { return queueOf(aircraft) != nullptr; }
    // The apron in whose queue the aircraft stands, or null.
    [[nodiscard]] const ApronState* queueOf(const Aircraft& aircraft) const;

    void occupy(Apron apron, int gate, const Aircraft& aircraft) { at(apron).gates.at(gate - 1).holder = &aircraft; }
    void block(Apron apron, int gate) { at(apron).gates.at(gate - 1).blocked = true; }
    void clear() { state = {}; }

    [[nodiscard]] const std::array<ApronState, 4>& aprons() const { return state; }

private:
    ApronState& at(Apron apron) { return state.at(static_cast<std::size_t>(apron)); }

    std::array<ApronState, 4> state;
};

} // namespace orvane
