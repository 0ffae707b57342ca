/*
 * Builds one tile for each rank and award, counting the earned ones on the way. A press on a tile
 * passes its own copy of the note to openPopup, which keeps at most one popup open.
 */
#include "screens/Achievements.h"

#include "general/Game.h"
#include "screens/AchievementPopup.h"

#include <utility>

namespace orvane {

constexpr double dimEmblem = 0.35;
constexpr double dimCaption = 0.6;

Achievements::Achievements(Game& game) : Screen(game, "Achievements") {
    Career& career = game.career;
    // Comes before the counting, so an award given here already shows as earned.
    career.awardMasteredAirports();

    std::size_t earned = career.ranksHeld().size();
    // With three ranks held, rungs 0, 1 and 2 light up. This relies on the ladder running from the
    // lowest rank, and on earned still counting ranks alone; the next loop adds the awards.
    for (std::size_t rung = 0; const Rank& rank : rankLadder())
        showAward(rank.icon, rung++ < earned, noteOn(rank));
    for (const Award& award : allAwards()) {
        showAward(award.icon, career.holds(award), noteOn(award, career.tally(award.feat)));
        earned += career.holds(award) ? 1 : 0;
    }
    const std::size_t all = rankLadder().size() + allAwards().size();
    text("earned").set(std::to_string(earned) + " OF " + std::to_string(all) + " EARNED");
    on("menu_button", [&game] { game.screens.addMenu(); });
}

void Achievements::showAward(std::string_view icon, bool earned, AwardNote note) {
    Clip& tile = part(icon);
    tile.label = note.title;
    tile.part("emblem").opacity = earned ? 1 : dimEmblem;
    tile.text("text").opacity = earned ? 1 : dimCaption;
    tile.part("padlock").visible = !earned;
    tile.onPress = [this, note = std::move(note)](Point) { openPopup(note); };
    // The press does the work; this gives the tile the hand cursor and its hover look.
    tile.onClick = [] {};
}

void Achievements::openPopup(const AwardNote& note) {
    // The previous note goes first, since one pointer tracks the open popup.
    destroyPopup();
    achievementPopup = &add<AchievementPopup>(game.platform.art, note, [this] { destroyPopup(); });
}

void Achievements::destroyPopup() {
    // The pointer is cleared before the removal, so a second call finds null and does nothing.
    if (Node* open = std::exchange(achievementPopup, nullptr))
        open->remove();
}

} // namespace orvane
