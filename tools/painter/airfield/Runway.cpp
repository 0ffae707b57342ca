/*
 * Builds runways from the plan, finds places for their names and paints everything on them but the
 * names. The constructor marks a name without a place by a negative nameAt, and placeNames must
 * settle it before paintRunway, because the markings make room around it. paintRunwayBed puts down
 * lights and blast pads for other pavement to cover; paintRunway then lays surface, repairs and
 * markings in that order. The dice for repairs are seeded from the runway's position, so the same
 * plan gets the same wear.
 */
#include "painter/airfield/Runway.h"
#include "painter/airfield/Paint.h"
#include "painter/core/PathData.h"
#include "painter/land/Layout.h"

#include <array>

#include <sstream>

namespace orvane::painter {

namespace {

struct RunwayKind {
    const char* name;
    Colour surface;
    bool concrete;
};

constexpr std::array<RunwayKind, 2> kinds{{{"asphalt", rgb(0x45474c), false}, {"concrete", rgb(0x7d7b76), true}}};

/// An attribute that has a number for each end, or one for both.
double atEnd(const Element& element, const std::string& name, int end, const std::string& otherwise) {
    const std::vector<double> values = readNumbers(element.text(name, otherwise));
    // "44 0" gives 44 to end 0 and 0 to end 1, while a lone "18" serves both. An empty list
    // throws.
    return values.at(values.size() > 1 ? end : 0);
}

void paintBlastPad(Canvas& canvas, const Runway& runway, const Runway::End& end) {
    const Shape pad{rectangle(end.ahead(-end.blastPad / 2), end.blastPad, runway.width + 3)};
    canvas.shade(pad, [&](Point at, Colour) { return weathered(runway.surface.mixed(rgb(0x8c877c), 0.35), at); });
    canvas.clipped(pad, [&] {
        // A pad of 18 gets three chevrons, their tips 3 inside the runway and 4 and 11 behind its
        // end. The clip trims what leaves the pad.
        for (int back = -3; back < end.blastPad; back += 7)
            canvas.stroke({Outline{{end.ahead(-back - 11, -11).at, end.ahead(-back).at, end.ahead(-back - 11, 11).at}}},
                          0.9, yellowPaint.faded(0.75));
    });
}

void paintApproachLights(Canvas& canvas, const Runway::End& end) {
    if (end.lights <= 0)
        return;
    const double start = end.blastPad + 3;
    canvas.line(end.ahead(-start).at, end.ahead(-start - end.lights).at, 1.6, rgb(0xcfc6b0).faded(0.45));
    // A length of 44 makes eight bars, 6 apart. The fourth in every five is wide, with 13 lamps in
    // place of 5.
    for (int bar = 0; bar * 6 < end.lights; ++bar) {
        const int half = bar % 5 == 3 ? 6 : 2;
        const double back = -start - 2 - bar * 6;
        const Outline gantry = rectangle(end.ahead(back), 0.6, half * 3 + 1);
        canvas.fill({gantry.moved(shadowStep * 1.2)}, shadowColour);
        canvas.fill({gantry}, rgb(0x5c5e60));
        for (int lamp = -half; lamp <= half; ++lamp)
            paintLamp(canvas, end.ahead(back, lamp * 1.5).at, rgb(0xfff4d4));
    }
}

void paintRepairs(Canvas& canvas, const Runway& runway) {
    const Runway::End& start = runway.ends[0];
    Dice dice(static_cast<std::uint64_t>(std::abs(start.at.x * 31 + start.at.y)));
    const double lane = runway.width / 6;
    // Concrete steps by the width of a lane, so its slabs are square and meet.
    for (const Station& place : runway.axis().stations(runway.concrete ? lane : 26))
        for (int across = 0; across < 6; ++across) {
            // Six lanes lie evenly about the axis: when they are 4 wide, their middles are at -10,
            // -6, -2, 2, 6 and 10.
            const Station middle{place.at + place.along.right() * ((across - 2.5) * lane), place.along};
            if (runway.concrete)
                paintSlab(canvas, rectangle(middle, lane, lane), dice);
            else if (dice.chance(0.2))
                canvas.fill({rectangle(middle, dice.between(6, 44), lane)},
                            dice.chance(0.5) ? tar.faded(0.16) : whitePaint.faded(0.06));
        }
    for (const Station& place : runway.axis().stations(9))
        if (!runway.concrete && dice.chance(0.45)) {
            const Point across = place.along.right() * (runway.width / 2);
            const Outline crack{{place.at - across * dice.between(0.2, 1), place.at + across * dice.between(0, 1)}};
            canvas.stroke({crack.roughened(0.8)}, 0.22, tar.faded(0.45));
        }
}

// How many of a name's unit squares lie under any of the boxes.
int coveredPart(const std::vector<Lettering>& lines, const std::vector<Box>& boxes) {
    int covered = 0;
    for (const Lettering& line : lines) {
        const Outline box = line.box();
        // The name's box may be turned, so its upright bounds limit the search and `contains`
        // decides square by square.
        const Box within = bounds({box});
        std::vector<Box> near;
        for (const Box& other : boxes)
            if (other.low.x < within.high.x && other.high.x > within.low.x && other.low.y < within.high.y &&
                other.high.y > within.low.y)
                near.push_back(other);
        // Tests the middle of each unit square and counts it once, however many boxes lie over it.
        // With no box near, nothing is visited.
        for (double y = within.low.y + 0.5; !near.empty() && y < within.high.y; ++y)
            for (double x = within.low.x + 0.5; x < within.high.x; ++x)
                if (box.contains({x, y}) && std::ranges::any_of(near, [&](const Box& other) {
                        return x > other.low.x && x < other.high.x && y > other.low.y && y < other.high.y;
                    }))
                    ++covered;
    }
    return covered;
}

} // namespace

Runway::Runway(const Element& element)
    : length(element.shape.at(0).length()), width(element.number("stroke-width", 22)),
      surface(element.colour("stroke", element.kind(kinds).surface)), concrete(element.kind(kinds).concrete) {
    const std::vector<Point>& points = element.shape[0].points;
    std::istringstream names(element.text("data-names"));
    for (const int end : {0, 1}) {
        std::string name;
        // The size is checked before the points are used, so a line with one point throws here, as
        // does a missing second name.
        if (points.size() != 2 || !(names >> name))
            throw std::runtime_error("a runway is one straight line with two data-names");
        ends.push_back({{points[end], (points[1 - end] - points[end]).unit()},
                        name,
                        atEnd(element, "data-displaced", end, "0"),
                        atEnd(element, "data-pads", end, "18"),
                        atEnd(element, "data-lights", end, "44 0"),
                        atEnd(element, "data-name-at", end, "-1")});
    }
}

void Runway::placeNames(const std::vector<LineUp>& lineUps, const Shape& scores) {
    constexpr double aircraftReach = 20;
    std::vector<Box> floats;
    for (const Outline& score : scores)
        floats.push_back(bounds({score}).grown(2));
    for (End& end : ends) {
        if (end.nameAt >= 0)
            continue;
        // Measured as though the name stood at the end itself, so the -1 still in `nameAt` does
        // not matter.
        const Point reach = designatorReach(*this, end);
        end.nameAt = 35;
        // Places near the axis on the way to this end push the name beyond them. One 40 past the
        // threshold, with a reach of 8 along the runway, gives 40 + 20 + 8 = 68.
        for (const LineUp& lineUp : lineUps)
            for (const Station& place : lineUp.way.stations(1)) {
                const Point off = place.at - end.at;
                if (lineUp.runway == end.name && std::abs(off.dot(end.along.right())) < reach.y + aircraftReach)
                    end.nameAt = std::max(end.nameAt, off.dot(end.along) - end.displaced + aircraftReach + reach.x);
            }
        // Then on, still in its own half, to where the points of departures and arrivals do not rise over it, or
        // where they cover the least of it.
        const double last = length / 2 - end.displaced - reach.x - 10;
        // `nameAt` itself moves during the search, since designator reads it. Only a strictly
        // smaller cover replaces the best, so ties go to the place nearest the threshold, and the
        // first clear place ends the search.
        double best = end.nameAt;
        int least = coveredPart(designator(*this, end), floats);
        while (least > 0 && end.nameAt + 1 <= last) {
            end.nameAt += 1;
            const int covered = coveredPart(designator(*this, end), floats);
            if (covered < least) {
                least = covered;
                best = end.nameAt;
            }
        }
        end.nameAt = best;
    }
}

void paintRunwayBed(Canvas& canvas, const Runway& runway) {
    for (const Runway::End& end : runway.ends) {
        paintApproachLights(canvas, end);
        if (end.blastPad > 0)
            paintBlastPad(canvas, runway, end);
    }
}

void paintRunway(Canvas& canvas, const Runway& runway) {
    const Runway::End& start = runway.ends[0];
    canvas.shade({runway.outline()}, [&](Point at, Colour) {
        const Point own{(at - start.at).dot(start.along), (at - start.at).dot(start.along.right())};
        // Scaling x by 0.035 draws the noise out nearly 29 times along the runway. The start's y
        // shifts it, so that parallel runways do not share their streaks.
        const double streaks = fractal({own.x * 0.035 + start.at.y, own.y}, 2.4, 3, 31);
        // The surface keeps its tone within 3 of the axis and lightens towards the edges by up to
        // 14 percent.
        return weathered(runway.surface, at)
            .lit(1 + 0.09 * streaks + 0.14 * ramp(3, runway.width / 2, std::abs(own.y)));
    });
    canvas.clipped({runway.outline()}, [&] { paintRepairs(canvas, runway); });
    paintRunwayMarkings(canvas, runway);
}

} // namespace orvane::painter
