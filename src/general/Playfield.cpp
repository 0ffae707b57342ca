#include "general/Playfield.h"

#include "aircraft/ScoreFloat.h"
#include "aircraft/Tools.h"
#include "platform/display/Stage.h"

namespace orvane {
namespace {

std::uint32_t floatColour(int value) {
    return value > 0 ? 0x00FF00 : 0xFF0000;
}

} // namespace

Playfield::Playfield(Platform& platform, Fleet& fleet)
    : bg(add()), markers(add()), traffic(add()), clouds(add<Clouds>(platform.art, platform.random)), platform(platform),
      runway1arrow(add<Clip>(platform.art, "RunwayArrow")), scoreFloater(add<Clip>(platform.art, "ScoreFloater")),
      floatedText(&scoreFloater.text("score")) {
    for (Node* overlay : std::initializer_list<Node*>{&markers, &traffic, &clouds, &runway1arrow, &scoreFloater})
        overlay->takesPointer = false;
    for (Aircraft& aircraft : fleet.planeArray)
        views.push_back(&traffic.add<AircraftView>(platform.art, aircraft));
    add<Clip>(platform.art, "BorderMask").takesPointer = false;
    hideRunwayArrow();
    parkFloater();
    scoreFloater.atFrame(45, [this] { parkFloater(); });
}

void Playfield::updateBackground(const Airport& airport) {
    bg.removeChildren();
    bg.add<Clip>(platform.art, airport.icao);
    parkFloater();
}

void Playfield::showAircraft(bool datatagVisible) {
    for (AircraftView* view : views)
        view->refresh(platform.stage.pointer(), datatagVisible);
}

void Playfield::setAircraftIndex(const Aircraft& aircraft, Depth depth) {
    if (depth == Depth::high)
        views.at(aircraft.arrayPos)->bringToFront();
    else
        views.at(aircraft.arrayPos)->sendToBack();
}

void Playfield::showRunwayArrow(const Path::LandingRun& run) {
    runway1arrow.position = run.threshold;
    runway1arrow.rotation = directPoint(run.threshold, run.exit);
    runway1arrow.visible = true;
    runway1arrow.jump();
    runway1arrow.play();
}

void Playfield::hideRunwayArrow() {
    runway1arrow.visible = false;
    runway1arrow.stop();
}

void Playfield::floatScore(const Aircraft& aircraft, int value) {
    TextField& score = *floatedText;
    score.set(std::to_string(value));
    score.setColour(floatColour(value));
    scoreFloater.position = scoreFloaterPlace(aircraft);
    scoreFloater.visible = true;
    scoreFloater.jump();
    scoreFloater.gotoAndPlay(1);
}

Box Playfield::floatedBox() const {
    return Affine::placing(scoreFloater.position, scoreFloater.rotation, scoreFloater.scaleX,
                           scoreFloater.scaleY)(scoreFloater.bounds());
}

void Playfield::parkFloater() {
    scoreFloater.gotoAndStop(1);
    scoreFloater.visible = false;
}

} // namespace orvane
