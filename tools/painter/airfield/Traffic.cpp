/*
 * Turns a survey's marks into the plain lists that painters use. Shapes are copied over as they
 * are, but holds, stands and thresholds pass through `spots`, which joins marks lying close
 * together into one.
 */
#include "painter/airfield/Traffic.h"

namespace orvane::painter {

namespace {

/// The marks of one class, with those that nearly agree taken as one.
std::vector<Spot> spots(const Element& survey, const std::string& kind) {
    std::vector<std::vector<Spot>> groups;
    for (const Element* mark : survey.all(kind)) {
        const Spot spot{mark->shape.at(0).station(0), mark->text("data-name")};
        // Compared with the first mark of a group, not its mean, so the survey's order matters. Of
        // three marks with one name at 0, 20 and 40, the second joins the first and the third
        // starts a group. Stands may face any way; other kinds must roughly agree.
        const auto group = std::ranges::find_if(groups, [&](const std::vector<Spot>& others) {
            return (others[0].at - spot.at).length() < (others[0].name == spot.name ? 24 : 17) &&
                   (kind == "stand" || others[0].along.dot(spot.along) > 0.3);
        });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(spot);
    }
    std::vector<Spot> merged;
    for (const std::vector<Spot>& group : groups) {
        Station sum;
        for (const Spot& spot : group)
            sum = {sum.at + spot.at, sum.along + spot.along};
        // The mean place and the shared heading, under the first mark's name.
        merged.push_back({{sum.at * (1 / static_cast<double>(group.size())), sum.along.unit()}, group[0].name});
    }
    return merged;
}

} // namespace

Traffic::Traffic(const Element& survey)
    : tracks(survey.shapeOf("track")), strays(survey.shapeOf("stray")), runs(survey.shapeOf("run")),
      scores(survey.shapeOf("score")), holds(spots(survey, "hold")), stands(spots(survey, "stand")),
      thresholds(spots(survey, "threshold")) {
    for (const Element* mark : survey.all("line-up"))
        lineUps.push_back({mark->text("data-name"), mark->shape.at(0)});
}

} // namespace orvane::painter
