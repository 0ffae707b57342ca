#include "painter/land/Creeks.h"
#include "painter/core/DistanceField.h"

#include <unordered_map>

namespace orvane::painter {

namespace {

constexpr double thinnest = 0.45;
constexpr double clearance = 1.6;

Point turned(Point along, double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {along.x * c - along.y * s, along.x * s + along.y * c};
}

/// The creeks grown so far, filed by place, so that a growing creek sees what it is about to run into.
class Channels {
public:
    void add(Point at, double width, int owner) { cells[key(at)].push_back({at, width, owner}); }

    /// Whether a creek `width` wide at `at` would come too close to another, away from where it forked off.
    bool crowded(Point at, double width, int owner, Point fork, double forkReach) const {
        const auto [column, row] = cellOf(at);
        for (int x = column - 1; x <= column + 1; ++x)
            for (int y = row - 1; y <= row + 1; ++y) {
                const auto found = cells.find(join(x, y));
                if (found == cells.end())
                    continue;
                for (const Mark& mark : found->second)
                    if (mark.owner != owner && (mark.at - fork).length() > forkReach &&
                        (mark.at - at).length() < (mark.width + width) / 2 + clearance)
                        return true;
            }
        return false;
    }

private:
    struct Mark {
        Point at;
        double width;
        int owner;
    };
    static constexpr double cell = 5;

    static std::pair<int, int> cellOf(Point at) {
        return {static_cast<int>(std::floor(at.x / cell)), static_cast<int>(std::floor(at.y / cell))};
    }
    static long long join(int x, int y) { return static_cast<long long>(x) * 1000003 + y; }
    static long long key(Point at) {
        const auto [x, y] = cellOf(at);
        return join(x, y);
    }

    std::unordered_map<long long, std::vector<Mark>> cells;
};

/// Where a creek starts: on the shore or on the creek it forks from.
struct Bud {
    Point at;
    Point heading;
    double width;
    /// The share of its width that a creek keeps over each unit of its course.
    double taper;
};

/// Grows the creeks of one marsh, each keeping clear of those grown before it.
class Grower {
public:
    Grower(const Shape& marsh, Dice& dice) : inside(marsh, 6), dice(dice) {}

    /// The way inland, away from the nearest shore.
    Point inland(Point at) const {
        return Point{inside.at(at + Point{1, 0}) - inside.at(at - Point{1, 0}),
                     inside.at(at + Point{0, 1}) - inside.at(at - Point{0, 1})} *
               0.5;
    }

    /// How far inland the marsh reaches from the shore at `at`.
    double room(Point at, Point heading) const {
        double deepest = 0;
        for (double step = 1; step < 90; step += 1) {
            const double depth = inside.at(at + heading * step);
            if (depth < 0 && step > 3)
                break;
            deepest = std::max(deepest, depth);
        }
        return deepest;
    }

    /// Creeks along one shore. A few main channels, far apart, drain most of a marsh; they are grown first, so that
    /// the lesser creeks keep clear of them and join them as they go.
    void plantMouths(const Outline& shore, const CreekGrowth& growth, bool mainChannels, std::vector<Creek>& creeks) {
        double sinceMouth = 0;
        double gap = growth.spacing * (mainChannels ? dice.between(1, 4) : dice.between(0.2, 1));
        for (const Station& place : shore.stations(1)) {
            sinceMouth += 1;
            if (sinceMouth < gap)
                continue;
            const Point heading = inland(place.at).unit();
            const double reach = room(place.at, heading);
            const double width = mainChannels
                                     ? std::min(growth.width * dice.between(1.4, 2), reach * 0.25)
                                     : std::min(growth.width * std::pow(dice.between(0.3, 1), 2.4), reach * 0.2);
            if (width < (mainChannels ? growth.width : 0.9))
                continue;
            sinceMouth = 0;
            // Where the marsh drains well the lesser creeks lie close together, elsewhere far apart.
            gap = growth.spacing *
                  (mainChannels ? dice.between(3.5, 7) : dice.between(0.5, 1.3) * (1 + 0.6 * noise(place.at, 90, 3)));
            const double length = reach * (mainChannels ? dice.between(3.2, 4.5) : dice.between(1.8, 3.2));
            grow({place.at - heading * 2, heading, width, std::pow(thinnest / width, 1 / length)}, creeks);
        }
    }

private:
    void grow(Bud bud, std::vector<Creek>& creeks) {
        const int owner = static_cast<int>(creeks.size());
        const auto seed = static_cast<unsigned>(dice.between(0, 1e6));
        Creek creek{{bud.at}, {bud.width}};
        std::vector<Bud> forks;
        Point at = bud.at;
        Point axis = bud.heading;
        Point heading = bud.heading;
        double width = bud.width;
        double sinceFork = 0;
        double travelled = dice.between(0, 20);
        while (width > thinnest && creek.course.size() < 500) {
            const double step = std::clamp(width * 0.7, 0.5, 1.6);
            const Point up = inland(at);
            if (up.length() > 0.3)
                axis = (axis + up.unit() * (0.1 * step)).unit();
            travelled += step;
            const double swing = (0.75 + 0.35 * noise(at, 20, seed)) * std::sin(travelled / (1.5 + 1.8 * width)) +
                                 0.4 * fractal(at, 6, 2, seed);
            heading = turned(axis, swing);
            const Point next = at + heading * step;
            const double depth = inside.at(next);
            if ((depth < width / 2 + 0.6 && depth < inside.at(at)) ||
                channels.crowded(next, width, owner, bud.at, bud.width + clearance + 1.5))
                break;
            at = next;
            width *= std::pow(bud.taper, step);
            creek.course.push_back(at);
            creek.widths.push_back(width);
            channels.add(at, width, owner);
            sinceFork += step;
            if (sinceFork > 2.5 + width * 2.5 && dice.chance(0.2 * step)) {
                const double angle = (dice.chance(0.5) ? 1 : -1) * dice.between(0.5, 1.1);
                forks.push_back({at, turned(heading, angle), width * dice.between(0.5, 0.85), bud.taper});
                width *= 0.88;
                axis = turned(axis, -angle * 0.3);
                sinceFork = 0;
            }
        }
        creeks.push_back(std::move(creek));
        for (const Bud& fork : forks)
            grow(fork, creeks);
    }

    DistanceField inside;
    Channels channels;
    Dice& dice;
};

} // namespace

std::vector<Creek> growCreeks(const Shape& marsh, const CreekGrowth& growth, Dice& dice) {
    Grower grower(marsh, dice);
    std::vector<Creek> creeks;
    for (const bool mainChannels : {true, false})
        for (const Outline& shore : marsh)
            grower.plantMouths(shore, growth, mainChannels, creeks);
    std::erase_if(creeks, [](const Creek& creek) { return creek.course.size() < 3; });
    return creeks;
}

Outline creekBed(const Creek& creek) {
    const std::vector<Point>& course = creek.course;
    const std::size_t count = course.size();
    Outline bed{{}, true};
    std::vector<Point> back;
    double fromMouth = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            fromMouth += (course[i] - course[i - 1]).length();
        const Point along = (course[std::min(i + 1, count - 1)] - course[i > 0 ? i - 1 : 0]).unit();
        const double half = creek.widths[i] * (1 + 0.45 * ramp(8, 0, fromMouth)) / 2;
        bed.points.push_back(course[i] + along.right() * half);
        back.push_back(course[i] - along.right() * half);
    }
    bed.points.push_back(course.back() + (course.back() - course[count - 2]).unit() * creek.widths.back());
    bed.points.insert(bed.points.end(), back.rbegin(), back.rend());
    return bed;
}

} // namespace orvane::painter
