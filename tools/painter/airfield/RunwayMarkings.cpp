/*
 * Paints the stripes, lines, lamps and rubber of a runway, and decides how its names are laid out.
 * paintRunwayMarkings leaves out the dashes and touchdown marks that would meet a name, so each
 * nameAt must be settled first. The layout comes from designator alone: designatorReach measures
 * it and paintDesignators paints it, which keeps the gaps in step with the letters. Rubber goes on
 * after the paint and dulls it.
 */
#include "painter/airfield/Paint.h"
#include "painter/airfield/Runway.h"

namespace orvane::painter {

namespace {

constexpr Colour paint = whitePaint.faded(0.88);

/// `count` stripes either side of the centre line, the outermost `outer` from it.
void paintStripes(Canvas& canvas, const Runway::End& end, double from, double length, double outer, int count,
                  double width) {
    // `outer` is the middle of the outermost stripe, and gaps are 0.85 of a stripe's width. On a
    // runway 22 wide the five threshold stripes sit at about 8, 6.2, 4.5, 2.7 and 0.9.
    for (int stripe = 0; stripe < count; ++stripe)
        for (const double side : {-1.0, 1.0})
            canvas.fill(
                {rectangle(end.ahead(from + length / 2, side * (outer - stripe * width * 1.85)), length, width)},
                paint);
}

void paintThreshold(Canvas& canvas, const Runway& runway, const Runway::End& end) {
    const double edge = runway.width / 2;
    canvas.fill({rectangle(end.ahead(end.displaced + 1.2), 1, runway.width - 2)}, paint);
    paintStripes(canvas, end, end.displaced + 3.2, 12, edge - 3, 5, runway.width / 23);
    for (int lamp = -4; lamp <= 4; ++lamp)
        paintLamp(canvas, end.ahead(end.displaced, lamp * edge / 4).at, rgb(0x7cf0a8));
    // A displacement of 40 gives two arrows, with tips 35 and 18 from the end; one of 15 or less
    // gives none.
    for (int back = 5; back + 10 < end.displaced; back += 17) {
        const double tip = end.displaced - back;
        canvas.line(end.ahead(tip - 10).at, end.ahead(tip).at, 0.7, paint);
        canvas.stroke({Outline{{end.ahead(tip - 4, -2).at, end.ahead(tip).at, end.ahead(tip - 4, 2).at}}}, 0.7, paint);
    }
}

void paintTouchdownZone(Canvas& canvas, const Runway& runway, const Runway::End& end) {
    struct Mark {
        double from;
        double length;
        int count;
        double width;
    };
    const double name = designatorReach(runway, end).x + 4;
    // A mark must end more than 6 short of halfway and miss the name. With `nameAt` at 60 and
    // `name` at 12, the first mark, 62 to 70, falls within 48 to 72 and is left out.
    for (const Mark& mark : {Mark{62, 8, 3, 0.75}, {84, 17, 1, 3}, {116, 8, 2, 0.75}, {142, 8, 1, 0.75}})
        if (end.displaced + mark.from + mark.length + 6 < runway.length / 2 &&
            (mark.from > end.nameAt + name || mark.from + mark.length < end.nameAt - name))
            paintStripes(canvas, end, end.displaced + mark.from, mark.length, runway.width * 0.33 - mark.width / 2,
                         mark.count, mark.width);
}

void paintRubber(Canvas& canvas, const Runway& runway, const Runway::End& end, int landings) {
    Dice dice(static_cast<std::uint64_t>(std::abs(end.at.x + end.at.y * 17)));
    for (int landing = 0; landing < landings; ++landing) {
        // Multiplying two draws crowds the landings towards 44 past the threshold. On a length of
        // 320 they start up to 90 farther on.
        const double from = end.displaced + 44 + dice.between(0, 9) * dice.between(0, runway.length / 32);
        const double to = from + dice.between(12, 50);
        // The sum of two draws favours the centre line.
        const double off = dice.between(-1.1, 1.1) + dice.between(-1.1, 1.1);
        const double gear = dice.between(1.4, 3.2);
        for (const double wheel : {off - gear, off + gear})
            canvas.line(end.ahead(from, wheel).at, end.ahead(to, wheel - off * 0.2).at, dice.between(0.2, 0.7),
                        tar.faded(0.13));
    }
}

} // namespace

void paintRunwayMarkings(Canvas& canvas, const Runway& runway) {
    const auto& ends = runway.ends;
    const Outline centre{{ends[0].ahead(ends[0].displaced + 54).at, ends[1].ahead(ends[1].displaced + 54).at}};
    // The centre line gives way to the names.
    const auto underAName = [&](Point at) {
        return std::ranges::any_of(ends, [&](const Runway::End& end) {
            const double past = (at - end.at).dot(end.along) - end.displaced;
            // Half a dash is 4.5, so the 7 leaves at least 2.5 clear beside the name.
            return std::abs(past - end.nameAt) < designatorReach(runway, end).x + 7;
        });
    };
    for (const Station& dash : centre.stations(15))
        if (!underAName(dash.at))
            canvas.fill({rectangle(dash, 9, 0.85)}, paint);
    for (const Runway::End& end : ends) {
        // One line per end makes both edges, because the ends face opposite ways and each draws
        // the same side of its own.
        canvas.stroke({Outline{{end.at, end.ahead(runway.length).at}}.beside(runway.width / 2 - 1)}, 0.7, paint);
        paintThreshold(canvas, runway, end);
        paintTouchdownZone(canvas, runway, end);
    }
    canvas.clipped({runway.outline()}, [&] {
        paintRubber(canvas, runway, ends[0], 130);
        paintRubber(canvas, runway, ends[1], 35);
    });
}

Point designatorReach(const Runway& runway, const Runway::End& end) {
    Point reach;
    // With no displacement and a `nameAt` of 0 the name's middle falls on the end, so placeNames
    // can ask for the reach before the name has a place.
    const Runway::End atStart{{end.at, end.along}, end.name, 0, 0, 0, 0};
    for (const Lettering& line : designator(runway, atStart))
        for (const Point corner : line.box().points) {
            const Point off = corner - end.at;
            reach = {std::max(reach.x, std::abs(off.dot(end.along))),
                     std::max(reach.y, std::abs(off.dot(end.along.right())))};
        }
    return reach;
}

Outline Lettering::box() const {
    return rectangle(middle, size * (0.7 * static_cast<double>(text.size()) + 0.2), size * 0.95);
}

// Players choose runways by name, so the names stand upright on the screen and not for the pilot.
std::vector<Lettering> designator(const Runway& runway, const Runway::End& end) {
    const double size = std::min(17.0, runway.width * 0.65);
    const Point middle = end.ahead(end.displaced + end.nameAt).at;
    // y grows downwards, so up is whichever way along the runway has the negative y.
    const Point up = end.along * (end.along.y < 0 ? 1 : -1);
    // Too level a runway to read across, so the name runs along it, turned to read from left to
    // right.
    if (up.y > -0.8)
        return {{end.name, {middle, end.along * (end.along.x > 0 ? 1 : -1)}, size}};
    if (end.name.size() <= 2)
        return {{end.name, {middle, up.right()}, size}};
    // "09L" becomes "09" with "L" below it; at size 14.3 their middles lie about 6.9 either side
    // of `middle`.
    return {{end.name.substr(0, 2), {middle + up * (size * 0.48), up.right()}, size},
            {end.name.substr(2), {middle - up * (size * 0.48), up.right()}, size}};
}

void paintDesignators(Canvas& canvas, const Runway& runway) {
    for (const Runway::End& end : runway.ends)
        for (const Lettering& line : designator(runway, end))
            paintText(canvas, line.text, line.middle, line.size, rgb(0xfafaf4), tar.faded(0.4));
}

} // namespace orvane::painter
