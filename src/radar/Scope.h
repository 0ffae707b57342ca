#pragma once

#include "aircraft/Aircraft.h"
#include "platform/display/Clip.h"

#include <map>

namespace orvane {

// A draggable radar screen with a blip for each aircraft in the air. The large one adds figures and trails.
class Scope : public Clip {
public:
    enum class Size { small, large };

    Scope(Art& art, std::string_view icao, Size size);

    void updateBlip(const Aircraft& aircraft);
    // Keeps the figures of the large radar off each other.
    void arrangeFigures();

    // A click that did not move the scope.
    std::function<void()> onTap;

private:
    // What is shown of one flight.
    struct Contact {
        int flightNumber;
        Node* group;
        Clip* blip;
        std::vector<Clip*> trail; // newest first
    };

    Contact makeContact(const Aircraft& aircraft);
    [[nodiscard]] Point plot(Point position) const;

    Art& art;
    Size size;
    Point pressedAt;
    std::map<int, Contact> contacts; // by the aircraft's place in the fleet
};

} // namespace orvane
