/*
 * Paints a plan together with the tracks file of the same name, and writes the result at full and
 * card size beside two radar maps. The command line becomes Options, which bake carries through
 * loading, painting, grading and writing. Errors thrown on the way end in main, which prints them
 * and returns 1.
 */
#include "painter/Brushes.h"
#include "painter/Output.h"
#include "painter/RadarMap.h"
#include "painter/airfield/Airfield.h"
#include "painter/core/PathData.h"
#include "painter/core/Plan.h"

#include <iostream>

namespace {

using namespace orvane::painter;

constexpr double fullDensity = 3840.0 / 1080;

struct Options {
    std::filesystem::path plan;
    std::filesystem::path folder;
    double scale = 1;
    Box crop = playfield;
    int guide = 0;
};

Options readOptions(const std::vector<std::string>& words) {
    const char* const usage = "usage: orvane-paint PLAN OUTDIR [--scale 0.5] [--crop X,Y,WIDTH,HEIGHT] [--guide 50]";
    // Two paths come first and each option brings one value, so the count must be even.
    if (words.size() < 2 || words.size() % 2 != 0)
        throw std::runtime_error(usage);
    Options options{words[0], words[1]};
    for (std::size_t i = 2; i < words.size(); i += 2) {
        // A crop of 10,20,300,200 becomes the corners 10,20 and 310,220.
        const std::vector<double> values = readNumbers(words[i + 1]);
        if (words[i] == "--scale" && values.size() == 1 && values[0] > 0)
            options.scale = values[0];
        else if (words[i] == "--crop" && values.size() == 4)
            options.crop = {{values[0], values[1]}, {values[0] + values[2], values[1] + values[3]}};
        else if (words[i] == "--guide" && values.size() == 1)
            options.guide = static_cast<int>(values[0]);
        else
            throw std::runtime_error(usage);
    }
    return options;
}

void bake(const Options& options) {
    const Element plan = loadPlan(options.plan);
    const Traffic traffic(loadPlan(ORVANE_TRACKS_DIR / options.plan.filename()));
    Canvas canvas(options.crop, fullDensity * options.scale);
    paint(canvas, plan, traffic);
    grade(canvas);
    // The guide goes on after grading, so grading does not alter it. A value below 1 draws none.
    if (options.guide > 0)
        paintGuide(canvas, traffic, options.guide);

    const std::string name = options.plan.stem();
    std::filesystem::create_directories(options.folder);
    writeJpeg(canvas, options.folder / (name + ".jpg"));
    writeJpeg(reduced(canvas, 768), options.folder / (name + "_card.jpg"));
    // The radar maps are drawn from the plan, not the canvas, so scale and crop leave them alone.
    writePng(radarMap(plan, fullDensity * 0.0625), options.folder / ("RadarMap" + name + "_S.png"));
    writePng(radarMap(plan, fullDensity * 0.122), options.folder / ("RadarMap" + name + "_L.png"));
}

} // namespace

int main(int count, char** words) {
    try {
        bake(readOptions({words + 1, words + count}));
        return 0;
    } catch (const std::exception& fault) {
        std::cerr << "orvane-paint: " << fault.what() << '\n';
        return 1;
    }
}
