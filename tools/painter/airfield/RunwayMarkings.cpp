#include "painter/airfield/Paint.h"
#include "painter/airfield/Runway.h"

namespace orvane::painter {

namespace {

constexpr Colour paint = whitePaint.faded(0.88);

/// `count` stripes either side of the centre line, the outermost `outer` from it.
void paintStripes(Canvas& canvas, const Runway::End& end, double from, double length, double outer, int count,
                  double width) {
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
    for (const Mark& mark : {Mark{62, 8, 3, 0.75}, {84, 17, 1, 3}, {116, 8, 2, 0.75}, {142, 8, 1, 0.75}})
        if (end.displaced + mark.from + mark.length + 6 < runway.length / 2)
            paintStripes(canvas, end, end.displaced + mark.from, mark.length, runway.width * 0.33 - mark.width / 2,
                         mark.count, mark.width);
}

void paintRubber(Canvas& canvas, const Runway& runway, const Runway::End& end, int landings) {
    Dice dice(static_cast<std::uint64_t>(std::abs(end.at.x + end.at.y * 17)));
    for (int landing = 0; landing < landings; ++landing) {
        const double from = end.displaced + 44 + dice.between(0, 9) * dice.between(0, runway.length / 32);
        const double to = from + dice.between(12, 50);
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
    for (const Station& dash : centre.stations(15))
        canvas.fill({rectangle(dash, 9, 0.85)}, paint);
    for (const Runway::End& end : ends) {
        canvas.stroke({Outline{{end.at, end.ahead(runway.length).at}}.beside(runway.width / 2 - 1)}, 0.7, paint);
        paintThreshold(canvas, runway, end);
        paintTouchdownZone(canvas, runway, end);
    }
    canvas.clipped({runway.outline()}, [&] {
        paintRubber(canvas, runway, ends[0], 130);
        paintRubber(canvas, runway, ends[1], 35);
    });
}

// Players choose runways by name, so the names stand upright on the screen and not for the pilot.
void paintDesignators(Canvas& canvas, const Runway& runway) {
    const double size = std::min(17.0, runway.width * 0.65);
    for (const Runway::End& end : runway.ends) {
        const Point middle = end.ahead(end.displaced + 35).at;
        const auto write = [&](const std::string& text, Station place) {
            paintText(canvas, text, place, size, rgb(0xfafaf4), tar.faded(0.4));
        };
        const Point up = end.along * (end.along.y < 0 ? 1 : -1);
        if (up.y > -0.8) {
            write(end.name, {middle, end.along * (end.along.x > 0 ? 1 : -1)});
        } else {
            write(end.name.substr(0, 2), {middle + up * (end.name.size() > 2 ? size * 0.48 : 0), up.right()});
            if (end.name.size() > 2)
                write(end.name.substr(2), {middle - up * (size * 0.48), up.right()});
        }
    }
}

} // namespace orvane::painter
