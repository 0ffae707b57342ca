/*
 * Fills in one aircraft's instruction panel: the constructor writes the aircraft line and hides
 * the buttons, offer and show bring back single buttons by number, and fitGlass sizes the glass to
 * what is visible. Buttons must be shown before fitGlass runs, since it measures them.
 */
#include "panels/PanelSuper.h"

#include "general/Game.h"
#include "popups/Widgets.h"

namespace orvane {
namespace {

constexpr int mostButtons = 6;
constexpr double firstRow = -82;
constexpr double margin = 16;

std::string buttonName(int number) {
    return "button_" + std::to_string(number);
}

} // namespace

PanelSuper::PanelSuper(Game& game, Aircraft& aircraft, std::string_view drawing)
    : Clip(game.platform.art, drawing), game(game), aircraft(aircraft) {
    name = drawing;
    makeDraggable();
    setAircraftLine(std::string(aircraft.type->name) + ": " + aircraft.callsign);
    // A drawing may lack some of these buttons, so they are looked up before being hidden; show
    // makes no such test.
    for (int number = 1; number <= mostButtons; ++number)
        if (has(buttonName(number)))
            part(buttonName(number)).visible = false;
}

Clip& PanelSuper::show(int number, std::string_view label, Action action, std::string_view key) {
    Clip& button = part(buttonName(number));
    setButton(button, label, std::move(action), key);
    return button;
}

Clip& PanelSuper::offer(int number, std::string_view label, const Action& action, std::string_view key) {
    // closePanel closes whichever panel is open by then, so an action that opens another one
    // belongs in show.
    const auto actAndClose = [this, action] {
        action();
        game.panels.closePanel();
    };
    return show(number, label, actAndClose, key);
}

Clip& PanelSuper::offer(int number, std::string_view label, void (Aircraft::*instruction)(), std::string_view key) {
    return offer(
        number, label, [this, instruction] { std::invoke(instruction, aircraft); }, key);
}

void PanelSuper::fitGlass(Edge edge) {
    Clip& glass = part("glass");
    glass.gotoAndStop(glass.frameCount());
    const double fullBottom = glass.bounds().bottom;
    glass.gotoAndStop(1);
    const Box shown = has("buttons") ? part("buttons").bounds() : Box{};
    if (shown.height() > 0) {
        part("buttons").position.y = firstRow + buttonsLowered - nearest(shown.top);
        // With nothing lowered and buttons 60 high, this is -82 + 60 + 16 = -6; the glass steps on
        // until it reaches that or runs out of frames.
        const double bottom = firstRow + buttonsLowered + shown.height() + margin;
        for (int frame = 2; frame <= glass.frameCount() && glass.bounds().bottom < bottom; ++frame)
            glass.gotoAndStop(frame);
    }
    // The body moves down by the height the glass lacks, so its lower edge stays at the full
    // panel's.
    if (edge == Edge::bottom)
        part("body").position.y = nearest(fullBottom - glass.bounds().bottom);
}

} // namespace orvane
