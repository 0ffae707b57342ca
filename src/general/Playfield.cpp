/*
 * Lays the picture, markers, aircraft, clouds, arrow, floater and mask as direct children of the
 * hub and keeps their stacking right as aircraft and overlays come and go. A depth is a place
 * among all the hub's children, so it shifts whenever one is added or moved. The arrow, floater
 * and mask start as null pointers: their add methods must run before anything that shows, hides or
 * raises them.
 */
#include "general/Playfield.h"

#include "aircraft/ScoreFloat.h"
#include "aircraft/Tools.h"
#include "general/Overlays.h"
#include "platform/display/Stage.h"

namespace orvane {
namespace {

// Zero floats in red, like a loss.
std::uint32_t floatColour(int value) {
    return value > 0 ? 0x00FF00 : 0xFF0000;
}

// The views follow the order of planeArray, because setAircraftIndex finds a view by the
// aircraft's arrayPos.
std::vector<AircraftView*> addViews(Art& art, Fleet& fleet, Node& hub) {
    std::vector<AircraftView*> views;
    for (Aircraft& aircraft : fleet.planeArray)
        views.push_back(&hub.add<AircraftView>(art, aircraft));
    return views;
}

} // namespace

// Members are initialised in the order the class declares them, and each call to add lays a node.
// Moving bg, markers, views or clouds in the header would therefore change the stacking.
Playfield::Playfield(Platform& platform, Fleet& fleet, Node& hub)
    : bg(hub.add()), markers(hub.add()), views(addViews(platform.art, fleet, hub)),
      clouds(hub.add<Clouds>(platform.art, platform.random)), platform(platform), hub(hub) {
    markers.takesPointer = false;
    clouds.takesPointer = false;
}

void Playfield::addRunwayArrow() {
    runway1arrow = &hub.add<Clip>(platform.art, "RunwayArrow");
    runway1arrow->takesPointer = false;
    hideRunwayArrow();
}

void Playfield::addScoreFloater() {
    scoreFloater = &hub.add<Clip>(platform.art, "ScoreFloater");
    scoreFloater->takesPointer = false;
    floatedText = &scoreFloater->text("score");
    parkFloater();
    // The floater takes itself away when its animation reaches frame 45.
    scoreFloater->atFrame(45, [this] { parkFloater(); });
}

void Playfield::addBorderMask() {
    borderMask = &hub.add<Clip>(platform.art, "BorderMask");
    borderMask->takesPointer = false;
}

void Playfield::updateBackground(const Airport& airport) {
    bg.removeChildren();
    bg.add<Clip>(platform.art, airport.icao);
    bg.sendToBack();
    parkFloater();
}

void Playfield::showAircraft(bool datatagVisible) {
    for (AircraftView* view : views)
        view->refresh(platform.stage.pointer(), datatagVisible);
}

void Playfield::listen(const std::function<void(Point)>& press, const std::function<void(Point)>& release) {
    bg.onPress = press;
    bg.onRelease = release;
}

void Playfield::setAircraftIndex(const Aircraft& aircraft, Depth depth) {
    AircraftView& view = *views.at(aircraft.arrayPos);
    view.moveToDepth(depth == Depth::high ? highDepth(view) : markers.depth() + 1);
    borderMaskToTop();
}

void Playfield::bringToTop(Node& node) {
    if (const auto beneath = lowest<Overlay>(node))
        node.moveToDepth(*beneath);
    else
        node.bringToFront();
}

template <class Kind>
std::optional<std::size_t> Playfield::lowest(const Node& moving) const {
    // Places are counted among the others, as the moving child goes in between them.
    std::size_t others = 0;
    // With children A, M, B and an overlay, where M is moving, A and B are counted and M is
    // skipped, so the result is 2. Put there, M lies above B and just beneath the overlay.
    for (std::size_t place = 0; place < hub.childCount(); ++place) {
        const Node& child = hub.child(place);
        if (&child == &moving)
            continue;
        // Overlay is not a Node, so this casts across to the other base of the child. Foreground
        // derives from Overlay, so a search for Overlay finds both kinds.
        if (dynamic_cast<const Kind*>(&child))
            return others;
        ++others;
    }
    return std::nullopt;
}

// With 60 children the third place from the top is 57, leaving 58 and 59 above it. A foreground
// overlay at place 50 lowers the answer to 50. The subtraction is unsigned and needs at least
// three children, which the constructor has already laid.
std::size_t Playfield::highDepth(const AircraftView& view) const {
    constexpr std::size_t fromTheTop = 3;
    const std::size_t third = hub.childCount() - fromTheTop;
    return std::min(third, lowest<Foreground>(view).value_or(third));
}

void Playfield::showRunwayArrow(const Path::LandingRun& run) {
    runway1arrow->position = run.threshold;
    runway1arrow->rotation = directPoint(run.threshold, run.exit);
    runway1arrow->visible = true;
    runway1arrow->jump();
    runway1arrow->play();
}

void Playfield::hideRunwayArrow() {
    runway1arrow->visible = false;
    runway1arrow->stop();
}

void Playfield::floatScore(const Aircraft& aircraft, int value) {
    TextField& score = *floatedText;
    score.set(std::to_string(value));
    score.setColour(floatColour(value));
    scoreFloater->position = scoreFloaterPlace(aircraft);
    scoreFloater->visible = true;
    scoreFloater->jump();
    // Starting again from frame 1 gives a new value its full showing, even if the last one was
    // still up.
    scoreFloater->gotoAndPlay(1);
}

Box Playfield::floatedBox() const {
    return Affine::placing(scoreFloater->position, scoreFloater->rotation, scoreFloater->scaleX,
                           scoreFloater->scaleY)(scoreFloater->bounds());
}

// updateBackground also calls this, and the floater may not have been added by then.
void Playfield::parkFloater() {
    if (!scoreFloater)
        return;
    scoreFloater->gotoAndStop(1);
    scoreFloater->visible = false;
}

} // namespace orvane
