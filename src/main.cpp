#include "aircraft/Tools.h"
#include "general/Orvane.h"
#include "platform/display/Stage.h"
#include "platform/sdl/Desktop.h"

int main() {
    using namespace orvane;
    return runDesktop("Orvane", {playfield.width(), playfield.height()},
                      [](Platform& platform) { platform.stage.add<Orvane>(platform); });
}
