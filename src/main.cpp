#include "aircraft/Tools.h"
#include "general/Orvane.h"
#include "platform/display/Stage.h"
#include "platform/sdl/Desktop.h"

#include <cstdlib>

int main() {
    using namespace orvane;
    const int status = runDesktop("Orvane", {playfield.width(), playfield.height()},
                                  [](Platform& platform) { platform.stage.add<Orvane>(platform); });
    // Everything is saved by now. An abandoned request may still be running, so the libraries are not torn down.
    std::quick_exit(status);
}
