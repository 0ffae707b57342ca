#include "platform/StageRig.h"
#include "platform/sdl/SdlWindow.h"

#include <fstream>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace orvane {
namespace {

using Window = StageRig;

// The GL driver goes with the last window, and what it keeps for the life of the process can then no longer be told
// from a leak by the name of its library.
struct DriverAllocations {
    DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations(DriverAllocations&&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
    DriverAllocations& operator=(DriverAllocations&&) = delete;
};

std::string pixelsOf(SdlWindow& window, const std::filesystem::path& file) {
    window.savePng(file);
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// Drawn again in parts, a frame is the same to the pixel as drawn whole: where things came, went, moved, faded and
// changed places.
TEST_F(Window, AFrameDrawnInPartsIsTheFrameDrawnWhole) {
    const DriverAllocations unnamed;
    const Point size{800, 600};
    SdlWindow inParts("", size, SdlWindow::Mode::offscreenInParts, engraver);
    SdlWindow whole("", size, SdlWindow::Mode::offscreen, engraver);
    const auto expectTheSame = [&](const std::string& after) {
        graveyard.clear();
        const std::vector<Sprite> next = stage.sprites(1);
        inParts.draw(next, stage.size);
        whole.draw(next, stage.size);
        EXPECT_EQ(pixelsOf(inParts, share.path / "parts.png"), pixelsOf(whole, share.path / "whole.png")) << after;
    };
    Clip& under = square(stage, {100, 100});
    Clip& over = stage.add<Clip>(art, "glass");
    over.position = {108, 104};
    Clip& leaving = stage.add<Clip>(art, "glass");
    leaving.position = {300, 200};
    Clip& fading = stage.add<Clip>(art, "glass");
    fading.position = {40, 250};
    expectTheSame("the first frame");

    over.position = {111.5, 103.25};
    fading.opacity = 0.3;
    expectTheSame("a move and a fade");

    under.bringToFront();
    leaving.remove();
    stage.add<Clip>(art, "glass").position = {250, 60};
    expectTheSame("one gone, one come and two changing places");

    over.bringToFront();
    stage.add<Clip>(art, "glass").position = {180, 110};
    expectTheSame("one more, and one brought to the front");
}

} // namespace
} // namespace orvane
