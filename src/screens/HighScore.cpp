/*
 * Runs the score board as a chain of drawings: name entry, loading, then a table or an apology.
 * Submitting a name sends the score, and its reply starts the query for the first period. Each
 * readable reply adds its rows and may ask for the next period, so requests go out one after
 * another.
 */
#include "screens/HighScore.h"

#include "general/Game.h"
#include "online/ScoreProtocol.h"
#include "platform/services/System.h"

namespace orvane {
namespace {

struct Period {
    int days;
    Point firstRow;
};

constexpr std::array<Period, 3> periods{{{1, {112, 162}}, {7, {422, 165}}, {30, {732, 162}}}};
constexpr double rowHeight = 18;
constexpr double timeOut = 15000;

std::string boardTitle(const Shift& shift) {
    const Airport& airport = *shift.airport;
    // Modes other than the time trial share the Building Traffic title, just as they share the
    // board number without the added 12.
    if (shift.gameMode != GameMode::timeTrial)
        return std::string(airport.title) + " - Building Traffic";
    return airport.timeTrialTitle.empty() ? std::string(airport.title) + " - Time Trial"
                                          : std::string(airport.timeTrialTitle);
}

} // namespace

HighScore::HighScore(Game& hub)
    : game(hub), levelMode(hub.airfield().board + (hub.shift.gameMode == GameMode::timeTrial ? 12 : 0)),
      timer(hub.platform.clock) {
    opaque = true;
    Clip& enterName = show("EnterName");
    enterName.text("board").set(boardTitle(game.shift));
    enterName.text("score").set(std::to_string(game.shift.score));
    TextField& input = enterName.text("input");
    input.makeEditable(longestUsername);
    input.onEnter = enterName.part("submit").onClick = [this, &input] { submitScore(input.get()); };
    enterName.part("cancel").onClick = [this] { leave(); };
}

Clip& HighScore::show(std::string_view drawing) {
    // The old drawing goes first, so references to its parts must not be used after this.
    removeChildren();
    return add<Clip>(game.platform.art, drawing);
}

void HighScore::submitScore(const std::string& username) {
    show("Loading").play();
    // One timer spans the submission and the first query together; it is not restarted for each
    // request.
    timer.after(timeOut, [this] { showSorry(); });
    // What the reply says is ignored; having a body is enough to go on.
    request(submission(levelMode, username, game.shift.score, game.platform.system.date()),
            [this](const std::string&) { getScoreData(0); });
}

void HighScore::getScoreData(std::size_t period) {
    request(scoreQuery(levelMode, periods.at(period).days, game.platform.system.date()),
            [this, period](const std::string& reply) { showScoreData(period, reply); });
}

// A reply that is not JSON at all counts as a failed request.
void HighScore::showScoreData(std::size_t period, const std::string& reply) {
    const ScoreList scores = readScores(reply);
    // Before the table exists, the loading drawing stays until the timer brings the apology. Later
    // on, the chain just ends and the rows already shown remain.
    if (!scores.readable)
        return;
    // The first readable reply cancels the timer and replaces the loading drawing. Later periods
    // add to the same table, so showSorry can't run once it is up.
    if (!table) {
        timer.cancel();
        table = &show("Table");
        table->part("returnButton").onClick = [this] { leave(); };
    }
    table->text("level_t").set(boardTitle(game.shift));
    for (int i = 0; i < std::ssize(scores.records); ++i) {
        Clip& row = table->add<Clip>(game.platform.art, "PlayerResult");
        // The third row of the first period lies at 112, 198: 162 plus twice 18.
        row.position = periods.at(period).firstRow + Point{0, i * rowHeight};
        row.text("rank_t").set(std::to_string(i + 1));
        row.text("name_t").set(scores.records[i].username);
        row.text("score_t").set(scores.records[i].score);
    }
    // The bound ends the chain after the last period, before at would throw.
    if (scores.whole && period + 1 < periods.size())
        getScoreData(period + 1);
}

void HighScore::showSorry() {
    outstanding.reset();
    show("Sorry").part("return_button").onClick = [this] { leave(); };
}

// A failed request shows nothing of its own.
void HighScore::request(const std::string& pathAndQuery, std::function<void(const std::string&)> onReply) {
    // There is one slot for the request, and a new one replaces the handle of the one before.
    outstanding = game.platform.http.get(game.sites.scoreServer() + pathAndQuery,
                                         [onReply = std::move(onReply)](const std::optional<std::string>& body) {
                                             // Without a body the callback is skipped, which also
                                             // stops the chain.
                                             if (body)
                                                 onReply(*body);
                                         });
}

void HighScore::leave() {
    remove();
    game.menuFunction();
}

} // namespace orvane
