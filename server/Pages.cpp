/*
 * Builds the site's pages as whole HTML documents held in strings. Fixed texts and the pages for a
 * feat alike end in page(), which wraps a title and a body in the shared head, style and
 * navigation. The feat pages reach it through boast(), which escapes the one part that can come
 * from a caller's text. Nothing is cached or shared between calls, so each call builds its strings
 * anew.
 */
#include "Pages.h"

#include <map>

namespace orvane {
namespace {

// Pasted into every page, so a page needs no second request for its style. No font is served with
// it: Inter and B612 show only where the visitor has them, and system-ui or sans-serif stands in
// elsewhere. The negative margin under h2 draws its paragraph closer: 17px of default paragraph
// margin less 12px leaves 5px.
constexpr auto style = R"(
body { margin: 0; min-height: 100vh; color: #eaf3fb; font: 17px/1.6 Inter, system-ui, sans-serif;
       background: #071120 radial-gradient(circle at 20% 0, #17304f, #071120 70%) }
header, main { max-width: 680px; margin: auto; padding: 32px; box-sizing: border-box }
header { display: flex; flex-wrap: wrap; gap: 8px 24px; align-items: baseline }
header a { color: #93abc4; text-decoration: none }
header a:hover { color: #3fd2f2 }
header a:first-child { margin-right: auto; color: #eaf3fb; font-size: 24px; font-weight: 800; letter-spacing: 6px }
main { background: #0d1d33; border: 1px solid #2c4c70; border-top: 2px solid #3fd2f2; border-radius: 8px }
h1 { margin-top: 0; line-height: 1.2 }
h2 { margin: 28px 0 -12px; color: #93abc4; font-size: 13px; letter-spacing: 2px; text-transform: uppercase }
code { color: #3fd2f2 }
.feat { margin: 16px 0; color: #3fd2f2; font: 700 52px/1.1 B612, Inter, sans-serif; text-transform: capitalize })";

// Puts title and body in as they are, the title twice, so both must already be HTML; text from
// outside has to go through escaped() first. The empty data: icon keeps browsers from asking the
// server for a favicon. The links in the header must match the paths in sitePages().
std::string page(const std::string& title, const std::string& body) {
    return R"(<!doctype html><html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width">)"
           R"(<link rel="icon" href="data:,"><title>)" +
           title + " · Orvane</title><style>" + style +
           R"(</style><header><a href="/">ORVANE</a><a href="/storage.html">Saves</a>)"
           R"(<a href="/zq5/versionInfo.html">Version</a><a href="/zq5/credits.html">Credits</a>)"
           R"(<a href="/contact.html">Contact</a></header><main><h1>)" +
           title + "</h1>" + body + "</main></html>";
}

// Goes through the text once, character by character, so the ampersand of an entity just written
// is not escaped again: "a<b" becomes "a&lt;b". Bytes of UTF-8 beyond ASCII match no entity and
// pass unchanged.
std::string escaped(const std::string& text) {
    const std::map<char, std::string> entities{
        {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};
    std::string safe;
    for (const char character : text)
        safe += entities.contains(character) ? entities.at(character) : std::string(1, character);
    return safe;
}

// Only feat is escaped here; title and how go in as markup, so callers pass fixed text for them.
std::string boast(const std::string& title, const std::string& feat, const std::string& how) {
    return page(title, R"(<p class="feat">)" + escaped(feat) + "</p><p>" + how +
                           " in Orvane, the airport controller game.</p>");
}

constexpr auto home = R"(
<p>Twelve airports, seen from the tower. Aircraft land, taxi, turn round and depart by themselves; keeping them apart
and keeping them moving is up to you.</p>
<h2>Four ways to work</h2><p>Let the traffic build until something gives, race a ten-minute clock, move a hundred
airplanes without a crash, or play on through closures and noise abatement for as long as you like.</p>
<h2>A career</h2><p>Every movement counts towards twelve ranks, and there are 38 awards to earn.</p>)";

constexpr auto credits = R"(
<p>The code, pictures, tunes and sound effects were made for this game. It also stands on the work of others.</p>
<h2>Type</h2><p>Inter, by the Inter Project Authors, and B612, by the B612 Project Authors, under the SIL Open Font
License 1.1.</p>
<h2>Voices</h2><p>Spoken by Flite with its voices rms, slt and awb, from the Language Technologies Institute of
Carnegie Mellon University.</p>
<h2>Instruments</h2><p>The Fluid R3 sound font by Frank Wen, under the MIT licence, played by FluidSynth.</p>
<h2>Libraries</h2><p>SDL, cairo, Pango, librsvg, libjpeg-turbo, Vorbis, SQLite, cpp-httplib and JSON for Modern C++.</p>)";

constexpr auto contact = R"(
<p>Orvane has no help desk of its own. To report a fault or make a suggestion, turn to whoever gave you this copy.</p>
<p>It helps to say which airport and mode you were playing, what you did and what happened. If the game printed a line
in the terminal, add that too.</p>)";

// The two companion files belong to SQLite's write-ahead log and go with the database they were
// written for, hence the advice to delete all three together.
constexpr auto storage = R"(
<p>Your rank, awards, best scores and settings stay on your own computer, in <code>~/.local/share/orvane</code>, or in
<code>$XDG_DATA_HOME/orvane</code> if you have set that variable.</p>
<h2>To back them up</h2><p>Quit the game and copy that folder. Copy it back to restore them.</p>
<h2>To start afresh</h2><p>Quit the game and delete the folder. To clear only the local score board, quit the game
and delete <code>scores.sqlite</code> in it, together with <code>scores.sqlite-wal</code> and
<code>scores.sqlite-shm</code>.</p>
<h2>If a file is damaged</h2><p>The game starts afresh, and keeps the old file under a name that ends in
<code>.damaged-1</code>.</p>)";

} // namespace

std::vector<SitePage> sitePages() {
    return {{"/", page("Welcome to the tower", home)},
            {"/zq5/credits.html", page("Credits", credits)},
            {"/zq5/versionInfo.html",
             page("Version", R"(<p class="feat">1.33</p><p>The game does not look for updates.</p>)")},
            {"/contact.html", page("Contact", contact)},
            {"/storage.html", page("Your saved games", storage)}};
}

// Shows what follows the first hyphen of the id, or all of it if there is none, as npos + 1 wraps
// to 0. "a-50percent_on_time" becomes "50% on time", and the style then capitalizes its words.
std::string achievementPage(const std::string& shareId) {
    std::string feat = shareId.substr(shareId.find('-') + 1);
    // Only the first "percent" is turned into a sign; any later one stays as a word.
    if (const std::size_t at = feat.find("percent"); at != std::string::npos)
        feat.replace(at, std::string_view("percent").size(), "%");
    for (char& character : feat)
        character = character == '_' ? ' ' : character;
    return boast("A new achievement", feat, "Earned");
}

std::string scorePage(std::int64_t score) {
    return boast("Building Traffic", std::to_string(score) + " points", "Scored in one shift");
}

std::string timeTrialPage(std::int64_t movements) {
    // Just 1 takes the singular: 0 gives "0 movements".
    return boast("Time Trial", std::to_string(movements) + (movements == 1 ? " movement" : " movements"),
                 "Made against the clock");
}

} // namespace orvane
