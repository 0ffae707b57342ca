// Shows drawings as the game would, without the game.

#include "platform/base/Xml.h"
#include "platform/display/Clip.h"
#include "platform/headless/Headless.h"

#include <iostream>

// The try block covers the whole body, so a std::exception from any step ends in exit code 1,
// apart from the 2 for wrong usage.
int main(int argc, char** argv) try {
    using namespace orvane;
    if (argc < 3) {
        std::cerr << "usage: orvane-look OUT.png DRAWING[,X,Y[,FRAME[,SCALE]]]...\n";
        return 2;
    }
    Headless host({1080, 704});
    for (const std::string& placed : std::vector<std::string>(argv + 2, argv + argc)) {
        // Without a comma, find gives npos and min turns it into the size, so the name is the
        // whole argument and the list of numbers is empty.
        const std::size_t comma = std::min(placed.find(','), placed.size());
        std::vector<double> values = numbersIn(placed.substr(comma));
        // Missing values become 0, and a scale of 0 falls back to 1 below.
        values.resize(4);
        Clip& clip = host.stage.add<Clip>(host.art, placed.substr(0, comma));
        clip.position = {values[0], values[1]};
        clip.gotoAndStop(nearest(values[2]));
        clip.scaleX = clip.scaleY = values[3] > 0 ? values[3] : 1;
    }
    host.shot(argv[1], 1620, 1056);
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "orvane-look: " << fault.what() << '\n';
    return 1;
}
