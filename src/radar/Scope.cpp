/*
 * Draws aircraft as contacts, keyed by their place in the fleet. Each updateBlip call creates,
 * drops or moves one contact and shifts its trail by a step. On the large scope arrangeFigures
 * then reads the new blip positions, so it has to follow the updates.
 */
#include "radar/Scope.h"

#include "radar/Labels.h"

namespace orvane {
namespace {

constexpr int trailLength = 4;
constexpr Box largeScreen{0, 0, 205, 159};

std::string inTens(double value) {
    // A value of 244 becomes 24.4, then 24, and is shown as 240.
    return std::to_string(nearest(value / 10) * 10);
}

void leap(Node& node, Point to) {
    node.position = to;
    node.jump();
}

} // namespace

Scope::Scope(Art& art, std::string_view icao, Size size)
    : Clip(art, size == Size::small ? "SmallRadar" : "LargeRadar"), art(art), size(size) {
    name = size == Size::small ? "smallRadar" : "largeRadar";
    label = "Radar";
    part("map").add<Clip>(art, "RadarMap" + std::string(icao) + (size == Size::small ? "_S" : "_L"));
    part("blips").takesPointer = false;
    makeDraggable();
    onPress = [this](Point) { pressedAt = position; };
    onClick = [this] {
        // A drag that ends elsewhere is no tap, but one brought back to exactly its starting point
        // is. The owner must set onTap before the first click, because calling an empty
        // std::function throws.
        if (position == pressedAt)
            onTap();
    };
}

// The map shows the playfield and 300 units around it.
Point Scope::plot(Point position) const {
    // A coordinate of -300 lands on 0 at both scales: 300 * 0.0625 is 18.75 and 300 * 0.122 is
    // 36.6.
    return nearest(size == Size::small ? position * 0.0625 + Point{18.75, 18.75}
                                       : position * 0.122 + Point{36.6, 36.6});
}

Scope::Contact Scope::makeContact(const Aircraft& aircraft) {
    Contact contact{.flightNumber = aircraft.flightNumber, .group = &part("blips").add()};
    // Only the large scope gets dots, so the small one's trail stays empty. They all start on the
    // aircraft and draw apart over later updates.
    for (int age = 1; size == Size::large && age <= trailLength; ++age) {
        Clip& dot = contact.group->add<Clip>(art, "Blip");
        dot.position = plot(aircraft.pos);
        // Ages 1 to 4 give 0.57, 0.44, 0.31 and 0.18.
        dot.opacity = 0.7 - 0.13 * age;
        contact.trail.push_back(&dot);
    }
    contact.blip = &contact.group->add<Clip>(art, size == Size::small ? "Blip" : "SuperBlip");
    contact.blip->position = plot(aircraft.pos);
    return contact;
}

void Scope::updateBlip(const Aircraft& aircraft) {
    const auto known = contacts.find(aircraft.arrayPos);
    // A new flight number in a known slot means another aircraft has taken it. Its contact is
    // built afresh, or the trail would run back to the old flight.
    if (known != contacts.end() && (!aircraft.active || known->second.flightNumber != aircraft.flightNumber)) {
        known->second.group->remove();
        contacts.erase(known);
    }
    if (!aircraft.active)
        return;
    if (!contacts.contains(aircraft.arrayPos))
        contacts.emplace(aircraft.arrayPos, makeContact(aircraft));

    const Contact& contact = contacts.at(aircraft.arrayPos);
    // An aircraft on the ground keeps its contact, hidden but still moving, so the trail is right
    // when it shows.
    contact.group->visible = !aircraft.onGround();
    // Runs from the oldest dot to the newest, so each takes its neighbour's place before that one
    // is overwritten. The newest takes the blip's old place, which is why the blip moves last.
    for (std::size_t i = contact.trail.size(); i-- > 0;)
        leap(*contact.trail[i], i == 0 ? contact.blip->position : contact.trail[i - 1]->position);
    leap(*contact.blip, plot(aircraft.pos));
    if (size == Size::large) {
        contact.blip->text("altitude").set("A " + inTens(aircraft.altitude));
        contact.blip->text("speed").set("S " + inTens(aircraft.speed));
    }
}

void Scope::arrangeFigures() {
    std::vector<Node*> figures;
    std::vector<BlipLabel> labels;
    // Both lists grow together, so one index finds a label and its figures. Hidden contacts are
    // left out and push nobody aside.
    for (const auto& [slot, contact] : contacts) {
        if (!contact.group->visible)
            continue;
        figures.push_back(&contact.blip->part("figures"));
        labels.push_back({contact.blip->position, figures.back()->position});
    }
    spreadLabels(labels, largeScreen);
    for (std::size_t i = 0; i < labels.size(); ++i)
        leap(*figures[i], labels[i].offset);
}

} // namespace orvane
