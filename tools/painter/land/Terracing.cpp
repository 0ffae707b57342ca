#include "painter/core/DistanceField.h"
#include "painter/land/Buildings.h"
#include "painter/land/Land.h"

namespace orvane::painter {

namespace {

const std::vector<Colour> vinesAndBananas{rgb(0x6f9046), rgb(0x86a04e), rgb(0x557c3e), rgb(0xa3a65a),
                                          rgb(0x9a7450), rgb(0x628a44), rgb(0x7c9a48)};

/// How a plot is worked, which shows as its grain.
enum class Crop { Vines, Bananas, Beds, Fallow, Abandoned };

/// A number from 0 to 1 that only `a` and `b` decide.
double hashed(double a, double b) {
    Dice dice(static_cast<std::uint64_t>(std::llround(a * 7919 + b * 104729 + 1e7)));
    return dice.between(0, 1);
}

/// A hill that rises from its outline, so that its terraces wind round every spur and into every ravine. A hill with
/// `data-uphill` is the flank of a mountain instead: it climbs that way from the sea, its edges are the ravines
/// between its ridges, and its terraces bend back into each ravine.
class Hill {
public:
    explicit Hill(const Element& element)
        : shape(element.roughShape(2.5)), inside(shape, 12), step(element.number("data-size", 4.5)),
          cliff(element.number("data-cliff", 10)), farmed(element.number("data-density", 0.6)),
          wild(element.colour("data-wild", rgb(0x55733f))), crops(element.colours("fill", vinesAndBananas)),
          isFlank(element.has("data-uphill")), uphill(direction(radians(element.number("data-uphill")))) {
        // Terraces are cut as wide as the ground allows, so no two steps are quite alike.
        Dice dice = element.dice();
        double top = -span;
        while (top < span) {
            steps.push_back(top);
            top += step * (dice.chance(0.2) ? dice.between(1.4, 2.3) : dice.between(0.55, 1.2));
        }
    }

    Colour colourAt(Point at) const {
        const double ground = relief(at);
        const double rockiness = ramp(1.15, 0.75, inside.at(at) / cliff + 0.7 * fractal(at, 24, 4, 64));
        const Colour surface = cover(at, ground).mixed(basalt(at, ground), rockiness);
        const auto rugged = [&](Point p) { return std::abs(fractal(p, 17, 4, 65)) * (0.6 + 5.5 * rockiness); };
        const double slope = (relief(at + shadowStep * 2) - relief(at - shadowStep * 2)) / 4;
        const double facing =
            0.8 * std::tanh(slope * 1.6) + 0.75 * std::tanh(1.8 * (rugged(at) - rugged(at + shadowStep * 0.7)));
        return facing > 0 ? surface.lit(1 + 0.24 * facing) : surface.mixed(rgb(0x1c2838), -0.46 * facing);
    }

    const Shape shape;

private:
    static constexpr double span = 2400;

    /// The shape of the ground, without the climb of a flank, which would only darken it. Averaged over a ring, which
    /// rounds the crests.
    double relief(Point at) const {
        double sum = 0;
        for (const Point aside : {Point{7, 2}, Point{-2, 7}, Point{-7, -2}, Point{2, -7}, Point{}})
            sum += inside.at(at + aside);
        const double spur = sum / 5;
        if (!isFlank)
            return spur + 9 * fractal(at, 62, 2, 60) * ramp(0, 30, spur);
        return 1.3 * std::min(spur, 46.0) + 6 * fractal(at, 62, 2, 60) * ramp(0, 20, spur) - 6 * gully(at);
    }

    /// The height that the terraces follow.
    double level(Point at, double ground) const {
        return ground + (isFlank ? at.dot(uphill) + 7 * fractal(at, 90, 2, 77) : 0) + 2.2 * fractal(at, 36, 3, 67);
    }

    /// Nearly 1 down the middle of a dry ravine that runs down the flank.
    double gully(Point at) const {
        const Point across = uphill.right();
        const Point stretched{at.dot(across), at.dot(uphill) * 0.22};
        return ramp(0.09, 0.0, std::abs(noise(stretched + Point{at.y, at.x} * 0.02, 26, 68))) *
               ramp(-0.2, 0.35, noise(at, 80, 69));
    }

    /// A strip of crops on each step, held up by a dry-stone wall along its lower edge, which throws a little shadow
    /// onto the step below where it faces away from the light. Each step is walled off into plots, some worked and
    /// some let go.
    Colour cover(Point at, double ground) const {
        const Colour scrub = wild.lit(1.08 + 0.16 * fractal(at, 22, 4, 61) + 0.12 * noise(at, 1.1, 62))
                                 .mixed(rgb(0x3c5634), 0.5 * ramp(0.1, 0.5, noise(at, 2.2, 71)));
        const double height = level(at, ground);
        const auto above = std::ranges::upper_bound(steps, height);
        const double bottom = *(above - 1);
        const double width = *above - bottom;
        const double row = static_cast<double>(above - steps.begin());
        const double across = (height - bottom) / width;

        double plot = 0;
        double edge = 1;
        if (isFlank) {
            const double length = step * (2 + 9 * hashed(row, 1));
            const double along = at.dot(uphill.right()) + 4 * noise(at, 11, 72) + 300 * hashed(row, 2);
            plot = std::floor(along / length);
            edge = std::min(along - plot * length, (plot + 1) * length - along);
        } else {
            plot = std::floor(2.6 * noise(at, 44, 70 + static_cast<unsigned>(std::abs(row))));
        }
        Dice dice(std::llround(row * 977 + plot * 7919));
        const Colour planted = dice.pick(crops);
        const auto crop = static_cast<Crop>(std::min(4.0, std::floor(dice.between(0, isFlank ? 5.4 : 1))));
        const Colour grain = grainOf(crop, planted, at, across, width);

        const Point uphillHere{relief(at + Point{1.5, 0}) - relief(at - Point{1.5, 0}) + (isFlank ? 3 * uphill.x : 0),
                               relief(at + Point{0, 1.5}) - relief(at - Point{0, 1.5}) + (isFlank ? 3 * uphill.y : 0)};
        const double awayFromLight = uphillHere.length() > 0 ? uphillHere.unit().dot(Point{-1, -1}.unit()) : 0;
        const double shade = 0.3 + 0.45 * std::max(0.0, awayFromLight);
        const Colour wall = basalt(at, height).mixed(rgb(0xc8bca4), 0.45).lit(1.05 - 0.2 * awayFromLight);
        const double wallWidth = std::min(0.13, 0.5 / width);
        const Colour terrace = grain.mixed(rgb(0x2a2a26), shade * ramp(1 - 2.2 * wallWidth, 1, across))
                                   .mixed(wall, ramp(wallWidth, wallWidth * 0.4, across))
                                   .mixed(rgb(0x8c7a5c), 0.7 * ramp(0.6, 0.2, edge));
        const double worked =
            farmed - 0.5 + 0.6 * fractal(at, 70, 2, 63) + dice.between(-0.12, 0.12) - (isFlank ? 0.9 * gully(at) : 0);
        return scrub.mixed(terrace, ramp(-0.03, 0.03, worked));
    }

    Colour grainOf(Crop crop, Colour planted, Point at, double across, double width) const {
        const Colour base = planted.mixed(wild, 0.25).lit(1.04 + 0.08 * noise(at, 0.9));
        switch (crop) {
        case Crop::Vines:
            return base.lit(1 + 0.07 * std::sin(across * width * 7));
        case Crop::Bananas:
            return base.mixed(rgb(0x9cb050), 0.35).lit(1 + 0.16 * noise(at, 1.2, 73) - 0.1 * noise(at, 0.5, 74));
        case Crop::Beds:
            return base.mixed(rgb(0x8c7452), 0.5 * ramp(0.2, 0.5, std::sin(at.dot(uphill) * 2.4)));
        case Crop::Fallow:
            return base.mixed(rgb(0xa08a62), 0.55).lit(1 + 0.06 * noise(at, 2, 75));
        case Crop::Abandoned:
            break;
        }
        return wild.mixed(base, 0.3).mixed(rgb(0x38502f), 0.6 * ramp(0.15, 0.45, noise(at, 1.6, 76)));
    }

    static Colour basalt(Point at, double level) {
        const double strata = noise({level * 3, at.x * 0.1 + at.y * 0.1}, 5, 66);
        return rgb(0x7d6e60).mixed(rgb(0xa8795a), ramp(0, 0.7, strata)).lit(1 + 0.12 * noise(at, 0.8));
    }

    DistanceField inside;
    double step;
    double cliff;
    double farmed;
    Colour wild;
    std::vector<Colour> crops;
    bool isFlank;
    Point uphill;
    std::vector<double> steps;
};

} // namespace

void paintTerracing(Canvas& canvas, const Element& element) {
    const Hill hill(element);
    canvas.shade(hill.shape, [&](Point at, Colour) { return hill.colourAt(at); });
}

} // namespace orvane::painter
