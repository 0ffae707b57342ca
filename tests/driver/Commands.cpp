/*
 * Turns one line of text into one call on the session and one JSON object. The first word picks a
 * handler from `commands`; the handler reads its own arguments off the same stream, in order, and
 * may add fields to an answer that starts out as `ok`. What can't be done arrives as an exception
 * and becomes an answer with `ok` false, so a bad line doesn't end the session. What a handler did
 * before it threw is not undone.
 */
#include "driver/Commands.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace orvane {
namespace {

using Json = nlohmann::ordered_json;

// What follows a command's name on its line.
class Arguments {
public:
    explicit Arguments(const std::string& line) : in(line) {}

    template <class T = std::string>
    T next() {
        // A value must end at white space or at the end of the line, so "12x" is refused as a
        // number instead of being read as 12. At the end of the line there is nothing left to peek
        // at.
        T value{};
        if (!(in >> value) || (!in.eof() && std::isspace(in.peek()) == 0))
            throw std::runtime_error("an argument is missing or malformed");
        return value;
    }

    int between(int least, int most) {
        const int value = next<int>();
        if (value < least || value > most)
            throw std::runtime_error("a number is out of range");
        return value;
    }

    // The braces matter: they fix the order of the two reads, x before y, which the arguments of a
    // plain call would not.
    Point point() { return {next<double>(), next<double>()}; }

    std::string rest() {
        std::string text;
        // Drops the one space after the command's name. Any further spaces belong to the text,
        // which may be empty.
        in.ignore();
        std::getline(in, text);
        return text;
    }

private:
    std::istringstream in;
};

// The slot is the number that `select` takes. `givingWayTo` is a slot too, or -1 for an aircraft
// that gives way to nobody.
Json describe(const Aircraft& aircraft) {
    return {{"slot", aircraft.arrayPos},
            {"type", aircraft.type->name},
            {"typeKey", aircraft.type->key},
            {"callsign", aircraft.callsign},
            {"route", aircraft.path->name()},
            {"flightPhase", word(aircraft.flightPhase)},
            {"instruction", word(aircraft.instruction)},
            {"nextRunway", aircraft.nextRunway},
            {"activeRunway", aircraft.activeRunway},
            {"posX", aircraft.pos.x},
            {"posY", aircraft.pos.y},
            {"heading", aircraft.heading},
            {"speed", aircraft.speed},
            {"speedAssigned", aircraft.speedAssigned},
            {"altitude", aircraft.altitude},
            {"gate", aircraft.gate},
            {"givingWay", aircraft.givingWay()},
            {"givingWayTo", aircraft.givingWay() ? aircraft.stopForTraffic->arrayPos : -1}};
}

void state(Session& session, Arguments&, Json& answer) {
    Game& game = session.game;
    // `played` and `opened` are emptied as they are read, so each answer holds only what came
    // since the last `state`. The two arrays are created empty here and so are present even if
    // nothing is added to them.
    answer.update({{"frameCount", session.orvane.frameCount},
                   {"paused", game.paused()},
                   {"airfield", game.airfield().name},
                   {"gameMode", words(game.shift.gameMode)},
                   {"score", game.shift.score},
                   {"planesMoved", game.shift.planesMoved},
                   {"efficiency", game.shift.efficiency},
                   {"quit", session.host.quitting},
                   {"texts", session.texts()},
                   {"controls", Json::array()},
                   {"played", std::exchange(session.host.played, {})},
                   {"opened", std::exchange(session.host.opened, {})},
                   {"aircraft", Json::array()}});
    for (const Stage::Control& control : session.host.stage.controls())
        answer["controls"].push_back({{"name", control.name}, {"label", control.label}});
    for (const Aircraft* aircraft : game.fleet.inPlay())
        answer["aircraft"].push_back(describe(*aircraft));
}

void takeGate(Session& session, Arguments& arguments, Json&) {
    const std::string name = arguments.next();
    for (const Apron apron : {Apron::topRight, Apron::bottomRight, Apron::topLeft, Apron::bottomLeft})
        if (word(apron) == name)
            return session.game.fleet.gates.block(apron, arguments.between(1, GateManager::gatesPerApron));
    throw std::runtime_error("there is no apron " + name);
}

void arrive(Session& session, Arguments& arguments, Json& answer) {
    const std::string route = arguments.next();
    answer["slot"] = session.arrive(route, arguments.next()).arrayPos;
}

void autopilot(Session& session, Arguments& arguments, Json&) {
    const std::string setting = arguments.next();
    if (setting != "on" && setting != "off")
        throw std::runtime_error("the autopilot is either on or off");
    session.autopilot = setting == "on";
}

void record(Session& session, Arguments& arguments, Json&) {
    session.host.record(arguments.next());
}

void shot(Session& session, Arguments& arguments, Json&) {
    const std::string file = arguments.next();
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and width and height could change places.
    const int width = arguments.between(16, 8192);
    session.host.shot(file, width, arguments.between(16, 8192));
}

// Words left over after a handler has read its arguments are ignored: "select 3 4" selects 3.
// `type` and `click` take the whole rest of the line, since texts and labels may contain spaces.
const std::map<std::string, void (*)(Session&, Arguments&, Json&)> commands{
    {"frames", [](Session& s, Arguments& a, Json&) { s.frames(a.between(0, INT32_MAX)); }},
    {"press", [](Session& s, Arguments& a, Json&) { s.host.stage.press(a.point()); }},
    {"move", [](Session& s, Arguments& a, Json&) { s.host.stage.move(a.point()); }},
    {"release", [](Session& s, Arguments& a, Json&) { s.host.stage.release(a.point()); }},
    {"key", [](Session& s, Arguments& a, Json&) { s.host.stage.keyDown(a.next<int>()); }},
    {"type", [](Session& s, Arguments& a, Json&) { s.host.stage.type(a.rest()); }},
    {"click", [](Session& s, Arguments& a, Json&) { s.click(a.rest()); }},
    {"select", [](Session& s, Arguments& a, Json&) { s.select(a.next<int>()); }},
    {"sandbox", [](Session& s, Arguments& a, Json&) { s.sandbox(a.next()); }},
    {"score-server", [](Session& s, Arguments& a, Json&) { s.game.sites.addresses.scoreServer = a.next(); }},
    {"take-gate", takeGate},
    {"arrive", arrive},
    {"autopilot", autopilot},
    {"shot", shot},
    {"record", record},
    {"state", state},
};

} // namespace

std::string runCommand(Session& session, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        const auto command = commands.find(arguments.next());
        if (command == commands.end())
            throw std::runtime_error("unknown command");
        command->second(session, arguments, answer);
    } catch (const std::exception& fault) {
        // Replaces the whole answer, so fields that were filled in before the error don't show.
        answer = {{"ok", false}, {"error", fault.what()}};
    }
    // The indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced because the default
    // is to throw, and this call stands outside the `try`.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace orvane
