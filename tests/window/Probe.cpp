// A small application for the test of the real window: it reports on stdout what reaches it.

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/sdl/Desktop.h"
#include "platform/services/Store.h"
#include "platform/services/System.h"

#include <iostream>

namespace orvane {
namespace {

// The handlers run after this call has returned, so they capture nothing but references to what
// the platform handed out. endl flushes after each line, so a reader on a pipe sees each event at
// once.
void start(Platform& platform) {
    Store& store = platform.storage.open("probe");
    std::cout << "name " << store.text("name").value_or("none") << std::endl;

    Clip& button = platform.stage.add<Clip>(platform.art, "Button_large");
    button.position = {400, 300};
    button.onClick = [&] {
        button.text("text").makeEditable(20);
        platform.system.setFullScreen(false);
        // A shell would split this address at the blank and the semicolon and expand the $( ), so
        // it shows whether openUrl hands the text on literally.
        platform.system.openUrl("http://example.invalid/a b;$(c)");
        std::cout << "click" << std::endl;
    };
    button.text("text").onEnter = [&] {
        store.setText("name", button.text("text").get());
        std::cout << "typed " << button.text("text").get() << std::endl;
    };
    platform.stage.onPointerRelease = [](Point at) {
        std::cout << "release " << nearest(at.x) << ' ' << nearest(at.y) << std::endl;
    };
    platform.stage.onKey = [](int code) { std::cout << "key " << code << std::endl; };
}

} // namespace
} // namespace orvane

int main() {
    return orvane::runDesktop("Probe", {1080, 704}, orvane::start);
}
