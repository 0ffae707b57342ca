/*
 * Holds the plan drawn for an airport against the traffic that its survey yields: runway names
 * must stay readable, and aircraft must keep to pavement, away from water and buildings. The tests
 * that take an airport load its SVG plan, read the survey as a second plan into Traffic, and build
 * a Pavement from both. Outlines are then walked in small steps, or shapes are filled into a Sheet
 * and turned into a DistanceField that gives the distance at a point.
 */
#include "painter/airfield/CentreLines.h"
#include "painter/airfield/Curves.h"
#include "painter/airfield/Pavement.h"
#include "painter/core/DistanceField.h"
#include "painter/core/Plan.h"
#include "tracks/Survey.h"

#include <gtest/gtest.h>

namespace orvane::painter {

namespace {

// The sheet reaches beyond the playfield, so that what lies just past the edge still counts in
// distances measured near it.
Sheet mask(const Shape& shape) {
    Sheet sheet(playfield.grown(30), 1);
    sheet.fill(shape, {});
    return sheet;
}

// Goes through the plan in its own order, so a later element wins: water adds to the sheet, and an
// island, infield or deck after it clears its shape again. Children are visited only where the
// element is neither dry, water nor river.
void flood(Sheet& water, const Element& element) {
    const bool dry = element.has("data-island") || element.brush == "infield" || element.brush == "deck";
    // Cairo keeps the operator in the context, so it is set anew for each element; otherwise water
    // that follows an island would be cleared as well.
    cairo_set_operator(water.context(), dry ? CAIRO_OPERATOR_CLEAR : CAIRO_OPERATOR_OVER);
    if (dry || element.brush == "water")
        water.fill(element.shape, {});
    else if (element.brush == "river")
        water.stroke(element.shape, element.number("stroke-width", 10), {});
    else
        for (const Element& child : element.children)
            flood(water, child);
}

Sheet buildingsOf(const Element& plan) {
    Sheet sheet = mask({});
    for (const char* brush : {"terminal", "tower", "hangar", "tanks", "garage", "building"})
        for (const Outline& footprint : plan.shapeOf(brush))
            sheet.fill({footprint}, {});
    return sheet;
}

// The first place on the playfield where `fault` holds; empty if there is none.
std::string firstPlace(const Traffic& traffic, const std::function<bool(Point)>& fault) {
    // Points on or beyond the edge of the playfield are passed over. A fault at {412.6, 88.2}
    // comes back as "413,88", which a failed comparison with the empty string then prints.
    for (const Shape* lines : {&traffic.runs, &traffic.tracks, &traffic.strays})
        for (const Outline& line : *lines)
            for (const Point at : line.points)
                if (at.x > 0 && at.y > 0 && at.x < playfield.high.x && at.y < playfield.high.y && fault(at))
                    return std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y));
    return "";
}

class Airfields : public testing::TestWithParam<const Airport*> {};

// Where a departure waits to enter its runway, and where it stops on it, with the way between.
struct LiningUp {
    std::string route;
    Outline way;
};

std::vector<LiningUp> liningUpOf(const Airport& airport) {
    std::vector<LiningUp> lineUps;
    for (const DepartureRoute* route : airport.departures) {
        const Takeoff& takeoff = route->takeoff;
        std::vector<Point> way;
        // With no turn, the point past the hold line comes twice, which adds a stretch of no
        // length and leaves the way as it is.
        for (const orvane::Point at : {takeoff.holdShortLine, takeoff.pastHoldLine,
                                       takeoff.turnToLineUp.value_or(takeoff.pastHoldLine), takeoff.stopAtLineUp})
            way.push_back({at.x, at.y});
        lineUps.push_back({std::string(route->name), Outline{way}});
    }
    return lineUps;
}

// Whether two outlines overlap, edges a unit apart.
bool overlap(const Outline& one, const Outline& other) {
    const auto edgeIn = [](const Outline& edge, const Outline& area) {
        return std::ranges::any_of(edge.stations(1), [&](const Station& place) { return area.contains(place.at); });
    };
    // Both ways are needed: a box that lies wholly within a larger one has its edge inside that
    // one, while no edge of the larger runs through the box.
    return edgeIn(one, other) || edgeIn(other, one);
}

// Ends where the points rise over every place in their own half of the runway, so the name lies where they cover the
// least of it.
bool coveredEverywhere(std::string_view icao, const std::string& end) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> ends{
        {{"CYVR", "26L"}, {"KLAS", "01R"}, {"PHNL", "22R"}}};
    return std::ranges::find(ends, std::pair<std::string_view, std::string_view>{icao, end}) != ends.end();
}

TEST_P(Airfields, EveryRunwayNameIsClearOfTheAircraftLiningUpAndOfThePointsTheyEarn) {
    const Airport& airport = *GetParam();
    const Element plan = loadPlan(ORVANE_PLANS_DIR "/" + std::string(airport.icao) + ".svg");
    constexpr double aircraftReach = 19;
    const std::vector<LiningUp> lineUps = liningUpOf(airport);
    const Traffic traffic(readPlan(tracks::survey(airport)));
    ASSERT_FALSE(traffic.scores.empty());
    for (const Runway& runway : Pavement(*plan.all("airfield").at(0), traffic).runways) {
        for (const Runway::End& end : runway.ends)
            for (const Lettering& line : designator(runway, end)) {
                const Outline box = line.box();
                for (const LiningUp& lineUp : lineUps) {
                    // The distance is measured to the outline of the box, so a place deep inside
                    // could seem far enough away; contains catches it.
                    const bool hidden = std::ranges::any_of(lineUp.way.stations(1), [&](const Station& place) {
                        return box.contains(place.at) ||
                               (nearestOn({box}, place.at).at - place.at).length() < aircraftReach;
                    });
                    EXPECT_FALSE(hidden) << "the aircraft lining up for " << lineUp.route << " hides the name "
                                         << end.name;
                }
                for (const Outline& score : traffic.scores)
                    EXPECT_TRUE(coveredEverywhere(airport.icao, end.name) || !overlap(box, score))
                        << "points rising at " << std::lround(score.centre().x) << "," << std::lround(score.centre().y)
                        << " hide the name " << end.name;
            }
    }
}

// Names of other ends that crowd one place read as one jumble, and the player picks runways by them.
TEST_P(Airfields, EveryRunwayNameStandsApartFromTheOthers) {
    const Airport& airport = *GetParam();
    const Element plan = loadPlan(ORVANE_PLANS_DIR "/" + std::string(airport.icao) + ".svg");
    constexpr double clearance = 14;
    std::vector<std::pair<std::string, Outline>> names;
    for (const Runway& runway :
         Pavement(*plan.all("airfield").at(0), Traffic(readPlan(tracks::survey(airport)))).runways)
        for (const Runway::End& end : runway.ends)
            for (const Lettering& line : designator(runway, end))
                names.emplace_back(end.name, line.box());
    for (auto one = names.begin(); one != names.end(); ++one)
        for (auto other = std::next(one); other != names.end(); ++other) {
            if (one->first == other->first)
                continue;
            // The distance between outlines stays above zero when one box lies inside the other,
            // so an overlap is made 0 beforehand.
            double gap = overlap(one->second, other->second) ? 0 : 1e9;
            for (const Station& place : one->second.stations(1))
                gap = std::min(gap, (nearestOn({other->second}, place.at).at - place.at).length());
            EXPECT_GT(gap, clearance) << one->first << " and " << other->first << " lie " << gap << " apart";
        }
}

TEST_P(Airfields, EveryAircraftKeepsToPavementClearOfBuildingsAndWater) {
    const Airport& airport = *GetParam();
    const Element plan = loadPlan(ORVANE_PLANS_DIR "/" + std::string(airport.icao) + ".svg");
    const Pavement pavement(*plan.all("airfield").at(0), Traffic(readPlan(tracks::survey(airport))));
    // The pavement above comes from the default survey, this traffic from one that names its
    // aircraft, so the surface must also carry runs it may not have been laid for.
    const Traffic flown(readPlan(tracks::survey(airport, {"A380", "B747", "Concorde", "Convair240", "B737"})));
    ASSERT_FALSE(flown.runs.empty() || flown.stands.empty());

    Sheet flooded = mask({});
    flood(flooded, plan);
    const DistanceField paved(mask(pavement.surface));
    const DistanceField water(flooded);
    const DistanceField buildings(buildingsOf(plan));
    // The fields are positive inside a shape and negative outside, so aircraft stay at least 1.5
    // within the pavement, 5 from water and 16 from a building. A point 10 from a hangar reads
    // -10, which is above -16 and is reported.
    EXPECT_EQ(firstPlace(flown, [&](Point at) { return paved.at(at) < 1.5; }), "") << "off the pavement";
    EXPECT_EQ(firstPlace(flown, [&](Point at) { return water.at(at) > -5; }), "") << "in the water";
    EXPECT_EQ(firstPlace(flown, [&](Point at) { return buildings.at(at) > -16; }), "") << "a wing in a building";
    for (const Spot& stand : flown.stands)
        EXPECT_TRUE(
            std::ranges::any_of(pavement.aprons, [&](const Outline& apron) { return apron.contains(stand.at); }))
            << "no apron under the stand at " << stand.at.x << "," << stand.at.y;
    for (const Spot& threshold : flown.thresholds)
        EXPECT_TRUE(std::ranges::any_of(pavement.runways,
                                        [&](const Runway& runway) {
                                            // The ends of a runway look opposite ways, so the sign
                                            // of one dot product picks the end whose direction the
                                            // landing shares.
                                            const Runway::End& end =
                                                runway.ends[runway.ends[0].along.dot(threshold.along) > 0 ? 0 : 1];
                                            // Parallel runways share their directions, so name and
                                            // place must both fit the same runway.
                                            return end.name == threshold.name &&
                                                   runway.outline(15).contains(threshold.at);
                                        }))
            << "no runway named " << threshold.name << " where aircraft land on it";
}

// GoogleTest needs these name suffixes to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Airports, Airfields, testing::ValuesIn(allAirports().begin(), allAirports().end()),
                         [](const auto& test) { return std::string(test.param->icao); });

TEST(CentreLines, ANearDuplicateMergesAndABranchLeavesFromTheLine) {
    const Shape given{Outline{{{0, 0}, {300, 0}}}};
    // The first line strays at most 4 from the given one and must vanish into it. The second runs
    // 4 beside it and turns off at x = 150, so it alone is left, with its start drawn onto y = 0
    // and its far end kept.
    const Shape lines =
        centreLines({Outline{{{0, 3}, {150, -2}, {300, 4}}}, Outline{{{0, 4}, {150, 4}, {150, 100}}}}, given);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NEAR(lines[0].points.front().y, 0, 0.1);
    EXPECT_NEAR((lines[0].points.back() - Point{150, 100}).length(), 0, 1);
}

} // namespace

} // namespace orvane::painter
