#include "painter/core/DistanceField.h"
#include "painter/land/Land.h"

namespace orvane::painter {

namespace {

const std::vector<Colour> vinesAndBananas{rgb(0x6f9046), rgb(0x86a04e), rgb(0x557c3e), rgb(0xa3a65a),
                                          rgb(0x9a7450), rgb(0x628a44), rgb(0x7c9a48)};

/// A hill that rises from its outline, so that its terraces wind round every spur and into every ravine.
class Hill {
public:
    explicit Hill(const Element& element)
        : shape(element.roughShape(2.5)), inside(shape, 12), step(element.number("data-size", 4.5)),
          cliff(element.number("data-cliff", 10)), farmed(element.number("data-density", 0.6)),
          wild(element.colour("data-wild", rgb(0x55733f))), crops(element.colours("fill", vinesAndBananas)) {}

    Colour colourAt(Point at) const {
        const double level = height(at);
        const double rockiness = ramp(1.15, 0.75, inside.at(at) / cliff + 0.7 * fractal(at, 24, 4, 64));
        const Colour surface = cover(at, level).mixed(basalt(at, level), rockiness);
        const auto rugged = [&](Point p) { return std::abs(fractal(p, 17, 4, 65)) * (0.6 + 5.5 * rockiness); };
        const double slope = (height(at + shadowStep * 2) - height(at - shadowStep * 2)) / 4;
        const double facing =
            0.8 * std::tanh(slope * 1.6) + 0.75 * std::tanh(1.8 * (rugged(at) - rugged(at + shadowStep * 0.7)));
        return facing > 0 ? surface.lit(1 + 0.24 * facing) : surface.mixed(rgb(0x1c2838), -0.46 * facing);
    }

    const Shape shape;

private:
    /// Averaged over a ring, which rounds the crests.
    double height(Point at) const {
        double sum = 0;
        for (const Point aside : {Point{7, 2}, Point{-2, 7}, Point{-7, -2}, Point{2, -7}, Point{}})
            sum += inside.at(at + aside);
        return sum / 5 + 9 * fractal(at, 62, 2, 60) * ramp(0, 30, sum / 5);
    }

    /// A strip of crops on each step, held up by a dry-stone wall along its lower edge, which throws a little shadow
    /// onto the step below where it faces away from the light.
    Colour cover(Point at, double level) const {
        const Colour scrub = wild.lit(1.08 + 0.16 * fractal(at, 22, 4, 61) + 0.12 * noise(at, 1.1, 62));
        const double row = std::floor(level / step);
        const double across = level / step - row;
        const double plot = std::floor(2.6 * noise(at, 44, 70 + static_cast<unsigned>(std::abs(row))));
        Dice dice(std::llround(row * 977 + plot * 7919));
        const Colour crop =
            dice.pick(crops).mixed(wild, 0.25).lit(1.04 + 0.08 * noise(at, 0.9) + 0.07 * std::sin(across * 30));
        const Point uphill{height(at + Point{1.5, 0}) - height(at - Point{1.5, 0}),
                           height(at + Point{0, 1.5}) - height(at - Point{0, 1.5})};
        const double awayFromLight = uphill.length() > 0 ? uphill.unit().dot(Point{-1, -1}.unit()) : 0;
        const double shade = 0.3 + 0.45 * std::max(0.0, awayFromLight);
        const Colour wall = basalt(at, level).mixed(rgb(0xc8bca4), 0.45).lit(1.05 - 0.2 * awayFromLight);
        const Colour terrace =
            crop.mixed(rgb(0x2a2a26), shade * ramp(0.72, 0.95, across)).mixed(wall, ramp(0.13, 0.05, across));
        return scrub.mixed(terrace,
                           ramp(-0.03, 0.03, farmed - 0.5 + 0.6 * fractal(at, 70, 2, 63) + dice.between(-0.12, 0.12)));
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
};

} // namespace

void paintTerracing(Canvas& canvas, const Element& element) {
    const Hill hill(element);
    canvas.shade(hill.shape, [&](Point at, Colour) { return hill.colourAt(at); });
}

} // namespace orvane::painter
