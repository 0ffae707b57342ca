/*
 * Moves a departing aircraft onto another route partway through its taxi. offeredSwap picks the
 * first table entry whose conditions fit, so table order decides; perform then begins the new path
 * and drops from it what the old one had already passed. Both measure progress by the point names
 * the old path has passed.
 */
#include "paths/RunwaySwap.h"

#include "aircraft/Aircraft.h"
#include "paths/DeparturePath.h"

#include <algorithm>

namespace orvane {
namespace {

// Routes are compared by address, so an equal copy of a route does not match.
bool isOpen(const RunwaySwap& swap, const DeparturePath& path, int gate) {
    return swap.from == &path.route && (swap.before.empty() || !path.passed(swap.before)) &&
           (swap.after.empty() || path.passed(swap.after)) &&
           (swap.gates.empty() || std::ranges::count(swap.gates, gate) > 0);
}

void windForward(const RunwaySwap::Step& step, DeparturePath& path, Aircraft& aircraft) {
    path.dropHead();
    path.expire(step.becomes.empty() ? step.passed : step.becomes);
    if (step.taxisOut)
        aircraft.flightPhase = FlightPhase::taxi_out;
    if (!step.nextRunway.empty())
        aircraft.nextRunway = step.nextRunway;
    if (step.clearance == RunwaySwap::Clearance::cross)
        aircraft.cross_a_runway();
    if (step.clearance == RunwaySwap::Clearance::lineUp)
        aircraft.line_up();
}

} // namespace

// The aircraft must be on a DeparturePath, or the reference cast throws std::bad_cast; offeredSwap
// returns null in that case.
void RunwaySwap::perform(Aircraft& aircraft) const {
    // The old route outlives the event that replaces it.
    const auto& old = dynamic_cast<const DeparturePath&>(*aircraft.path);
    DeparturePath& path = DeparturePath::begin(aircraft, *to);
    path.skipPushback();
    if (!nextRunway.empty())
        aircraft.nextRunway = nextRunway;
    // Trimming comes before the steps, because each step drops the head of what is left.
    if (!resumeAt.empty())
        path.dropUpTo(resumeAt);
    for (const Step& step : steps)
        if (old.passed(step.passed))
            windForward(step, path, aircraft);
    // Added after the steps, so none of their dropHead calls can take this corner.
    if (detour && !old.passed(detour->unlessPassed))
        path.detour(detour->at);
    aircraft.instruction = instruction.value_or(aircraft.instruction);
    aircraft.readBack(Phrase::none, aircraft.activeRunway);
}

// The result points into swaps, so the caller's table must outlive it.
const RunwaySwap* offeredSwap(std::span<const RunwaySwap> swaps, const Aircraft& aircraft, bool runwayClosed) {
    const auto* path = dynamic_cast<const DeparturePath*>(aircraft.path.get());
    if (!path || path->backtracking)
        return nullptr;
    const auto found = std::ranges::find_if(swaps, [&](const RunwaySwap& swap) {
        return isOpen(swap, *path, aircraft.gate) && !(swap.unlessClosed && runwayClosed);
    });
    return found == swaps.end() ? nullptr : &*found;
}

} // namespace orvane
