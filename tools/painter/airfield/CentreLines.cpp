/*
 * Turns wandering tracks into clean centre lines, and finds the curves by which lines turn into
 * one another. centreLines samples each track at even steps, notes where it runs beside a line
 * already accepted, and keeps the stretches that do not. Those join the accepted lines before the
 * next track is looked at, so the order of the tracks decides which of two near ones stays.
 * turnouts works separately, on the two ends of each finished line.
 */
#include "painter/airfield/CentreLines.h"
#include "painter/airfield/Curves.h"

#include <optional>

namespace orvane::painter {

namespace {

constexpr double step = 1.5;
constexpr double mergingDistance = 8;
// About 32 degrees: a line at a wider angle counts as crossing the track, not as running beside
// it.
constexpr double mergingCosine = 0.85;
// Counted in samples, so 9 means 13.5 units at the step above.
constexpr int shortestStretch = 9;

/// A point of a track, and the step from it onto a line that runs beside it.
struct Sample {
    Point at;
    std::optional<Point> toLine;

    // Also 0 for a sample without a line, so toLine has to be checked first.
    double gap() const { return toLine.value_or(Point{}).length(); }
};

using Samples = std::vector<Sample>;

// Finds the nearest side within 8 units that runs along the track, in either direction. A closer
// side at a wide angle is passed over, so a parallel one farther off can win. Distances are
// compared as squares.
std::optional<Point> stepOnto(const Shape& lines, Station from) {
    std::optional<Point> best;
    for (const Outline& line : lines)
        for (std::size_t i = 0; i < line.sides(); ++i) {
            const Point a = line.points[i];
            const Point b = line.corner(i + 1);
            const Point to = nearestOnSide(from.at, a, b) - from.at;
            if (to.dot(to) < (best ? best->dot(*best) : mergingDistance * mergingDistance) &&
                std::abs((b - a).unit().dot(from.along)) > mergingCosine)
                best = to;
        }
    return best;
}

/// Follows a branch from its end `from` on into the line that it meets.
std::vector<Point> runIn(const Samples& samples, int from, int way) {
    const auto beside = [&](int i) { return i >= 0 && i < std::ssize(samples) && samples[i].toLine; };
    std::vector<Point> points;
    int i = from + way;
    // Follows the track itself as long as it still closes in on the line by more than 0.1 a sample
    // and is over 1 away.
    for (; beside(i) && beside(i + way) && samples[i].gap() > 1 && samples[i + way].gap() < samples[i].gap() - 0.1;
         i += way)
        points.push_back(samples[i].at);
    int length = 0;
    // The wider the gap, the longer the merge: at a gap of 2 it takes up to 13 samples. beside is
    // tested first, which also keeps the index in range.
    while (beside(i + length * way) && length < 5 + 4 * samples[i].gap())
        ++length;
    // The ramp starts at -1 so that the first point already moves, and reaches 1 at k = length -
    // 1, which puts the last point on the line.
    for (int k = 0; k < length; ++k, i += way)
        points.push_back(samples[i].at + samples[i].toLine.value_or(Point{}) * ramp(-1, length - 1, k));
    return points;
}

Outline branch(const Samples& samples, int first, int last) {
    Outline line{runIn(samples, first, -1)};
    // runIn collects points outwards from the branch, so the ones before its start have to be
    // turned round.
    std::ranges::reverse(line.points);
    for (int i = first; i <= last; ++i)
        line.points.push_back(samples[i].at);
    std::ranges::copy(runIn(samples, last, 1), std::back_inserter(line.points));
    return rounded(simplified(line, 0.5), 12);
}

Shape branches(const Outline& track, const Shape& lines) {
    Samples samples;
    for (const Station& place : rounded(simplified(track, 2.5), 16).stations(step))
        samples.push_back({place.at, stepOnto(lines, place)});
    Shape found;
    // `end` stops at the first sample beside a line, and the next stretch starts after it.
    // Neighbouring samples beside a line give empty stretches, which fail the length test; even
    // for first = end = 0 the middle index is -1 / 2 = 0 and stays valid.
    for (int first = 0, end = 0; first < std::ssize(samples); first = end + 1) {
        for (end = first; end < std::ssize(samples) && !samples[end].toLine;)
            ++end;
        const Point middle = samples[(first + end - 1) / 2].at;
        // This looks at distance alone, whatever the angle. A stretch whose middle is within 5 of
        // a line must be 18 samples long instead of 9.
        const bool cutsACorner = (nearestOn(lines, middle).at - middle).length() < 5;
        if (end - first >= shortestStretch * (cutsACorner ? 2 : 1))
            found.push_back(branch(samples, first, end - 1));
    }
    return found;
}

/// `end` points out of its line.
void addTurnouts(Station end, const Shape& others, Shape& curves) {
    constexpr double reach = 15;
    const Station joint = nearestOn(others, end.at);
    if ((joint.at - end.at).length() > 2.5)
        return;
    // Both directions along the other line are tried, so a line that ends squarely on the middle
    // of another gets two curves.
    for (const Point way : {joint.along, joint.along * -1}) {
        const Point onward = nearestOn(others, joint.at + way * reach).at;
        const double straightness = way.dot(end.along);
        // Leaves out a way that runs nearly straight on and needs no curve, and one that doubles
        // back by more than about 107 degrees. The last test demands that the other line really
        // reaches 15 units that way.
        if (straightness > -0.3 && straightness < 0.97 && (onward - joint.at - way * reach).length() < 1)
            curves.push_back(bend(end.at - end.along * reach, joint.at, onward));
    }
}

} // namespace

Shape turnouts(const Shape& lines, const Shape& runways) {
    Shape curves;
    for (const Outline& line : lines) {
        Shape others = runways;
        std::ranges::copy_if(lines, std::back_inserter(others), [&](const Outline& other) { return &other != &line; });
        const Station start = line.station(0);
        // The heading is reversed at the start, because addTurnouts expects both ends to point
        // outwards.
        addTurnouts({start.at, start.along * -1}, others, curves);
        addTurnouts(line.station(line.length()), others, curves);
    }
    return curves;
}

Shape centreLines(const Shape& tracks, const Shape& given) {
    Shape lines = given;
    for (const Outline& track : tracks)
        std::ranges::copy(branches(track, lines), std::back_inserter(lines));
    // `lines` begins with the given ones, so skipping that many leaves just the new branches.
    return {lines.begin() + std::ssize(given), lines.end()};
}

} // namespace orvane::painter
