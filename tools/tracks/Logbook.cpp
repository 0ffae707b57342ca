/*
 * Turns positions and single spots into SVG shapes, gathered as text until svg wraps them. While
 * the kind of movement stays the same, follow collects points; endTrack writes them if any falls
 * in a cell not yet seen for that kind. The last track must be ended before svg is called, or its
 * points are missing.
 */
#include "tracks/Logbook.h"

#include "aircraft/Tools.h"

namespace orvane::tracks {
namespace {

constexpr double grain = 2;

std::string_view kindOfTrack(const Aircraft& aircraft, Logbook::Way way) {
    const FlightPhase phase = aircraft.flightPhase;
    if (!aircraft.active || !aircraft.onGround())
        return {};
    if (phase == FlightPhase::landing_roll || phase == FlightPhase::expedite_off || phase == FlightPhase::takeoff_roll)
        return "run";
    return way == Logbook::Way::usual && !aircraft.path->backtracking ? "track" : "stray";
}

std::ostream& operator<<(std::ostream& out, Point point) {
    return out << ' ' << std::round(point.x * 10) / 10 << ',' << std::round(point.y * 10) / 10;
}

} // namespace

void Logbook::follow(const Aircraft& aircraft, Way way) {
    const std::string_view kind = kindOfTrack(aircraft, way);
    // The old track has to end before trackKind changes, because endTrack files its points under
    // that kind.
    if (kind != trackKind)
        endTrack();
    trackKind = kind;
    if (!kind.empty() && (track.empty() || distance(track.back(), aircraft.pos) >= grain))
        track.push_back(aircraft.pos);
}

void Logbook::endTrack() {
    bool breaksNewGround = false;
    // No early stop here: every point must pass through isNew, so that the whole track counts as
    // seen afterwards.
    for (const Point at : track)
        breaksNewGround |= isNew(trackKind, at);
    if (breaksNewGround && track.size() > 1) {
        shapes << "<polyline class=\"" << trackKind << "\" points=\"";
        for (const Point at : track)
            shapes << at;
        shapes << "\"/>\n";
    }
    track.clear();
}

void Logbook::noteHold(const Aircraft& aircraft) {
    noteSpot("hold", aircraft.pos, aircraft.heading, designator(aircraft.nextRunway));
}

void Logbook::noteStand(const Aircraft& aircraft) {
    noteSpot("stand", aircraft.pos, aircraft.heading, std::to_string(aircraft.gate));
}

void Logbook::noteThreshold(Point at, Point towards, std::string_view runway) {
    noteSpot("threshold", at, rawBearing(at, towards), runway);
}

void Logbook::noteLineUp(const Takeoff& takeoff, std::string_view runway) {
    // Without a turn the point past the hold line is written twice, so there are four points
    // either way.
    shapes << "<polyline class=\"line-up\" data-name=\"" << runway << "\" points=\"" << takeoff.holdShortLine
           << takeoff.pastHoldLine << takeoff.turnToLineUp.value_or(takeoff.pastHoldLine) << takeoff.stopAtLineUp
           << "\"/>\n";
}

void Logbook::noteScores(const std::vector<Box>& floats) {
    for (const Box& box : floats)
        if (isNew("score", box.centre()))
            shapes << "<polygon class=\"score\" points=\"" << Point{box.left, box.top} << Point{box.right, box.top}
                   << Point{box.right, box.bottom} << Point{box.left, box.bottom} << "\"/>\n";
}

void Logbook::noteSpot(std::string_view kind, Point at, double heading, std::string_view name) {
    const double angle = heading / MATH180DIVPI;
    // The second point shows the direction: heading 0 puts it 20 units up, at a smaller y.
    if (isNew(kind, at))
        shapes << "<polyline class=\"" << kind << "\" data-name=\"" << name << "\" points=\"" << at
               << Point{at.x + 20 * std::sin(angle), at.y - 20 * std::cos(angle)} << "\"/>\n";
}

// Cells are 2 units wide and centred on even numbers: x 99.2 and x 100.9 both give 50. The set
// keeps only a view of the kind, so callers must pass text that outlives the log, such as a
// literal.
bool Logbook::isNew(std::string_view kind, Point at) {
    return seen.emplace(kind, std::lround(at.x / grain), std::lround(at.y / grain)).second;
}

std::string Logbook::svg() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1080 704\" fill=\"none\" stroke=\"#000000\">\n" +
           shapes.str() + "</svg>\n";
}

} // namespace orvane::tracks
