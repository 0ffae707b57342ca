/*
 * Ends a shift, submits a name and checks what the score table then shows, with the scores on the
 * game's own board, in a separate server process or behind a server with scripted replies. A
 * submission starts a chain: the three column queries follow it one by one, each sent after the
 * reply before it, so scripted replies are listed in that order. Awaiting replies leaves the
 * game's clock alone and running frames moves it, so a test decides whether a reply or the
 * deadline comes first. The last test follows the links to the game's pages.
 */
#include "driver/Session.h"
#include "online/Servers.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// The ampersand would end the name early in a query string if it were sent unescaped, and the
// letters beyond ASCII take several bytes each.
constexpr auto oddName = "Zoë & Łukasz Müller";
// Names a player may type, a few scripts to each.
const std::vector<std::string> otherScripts{"王小明 さくら 日本語 🛫",
                                            "नमस्ते বাংলা தமிழ்",
                                            "తెలుగు ไทย ខ្មែរ",
                                            "አማርኛ မြန်မာ සිංහල",
                                            "اردو عربي עברית",
                                            "ગુજરાતી ਪੰਜਾਬੀ",
                                            "ಕನ್ನಡ മലയാളം ଓଡ଼ିଆ",
                                            "བོད་ཡིག ᠮᠣᠩᠭᠣᠯ",
                                            "ܣܘܪܝܝܐ ދިވެހި ᏣᎳᎩ",
                                            "ꆈꌠ ꦗꦮ ᱥᱟᱱᱛᱟᱲᱤ",
                                            "𞤀𞤣𞤤𞤢𞤥 ꕙꔤ ᬩᬮᬶ",
                                            "ᮞᮥᮔ᮪ᮓ 𑄌𑄇𑄟 ꯃꯤꯇꯩ",
                                            "ᰛᰩᰵ ᤕᤠᤰᤌᤢᤱ ᥖᥭᥰ",
                                            "ᦑᦟᦹᧉ ꚠꚡꚢ 𐴌𐴟𐴇𐴥𐴝",
                                            "ᨅᨔ ᨕᨘᨁᨗ 𐓏𐓘𐓻𐓘𐓻𐓟",
                                            "ཀ་ཁ",
                                            "\uFDFD"}; // a whole phrase in one sign
// The button offered after a failure. It differs from "returnButton", which a board that has not
// failed offers, so tests tell the two endings apart by name.
constexpr auto sorry = "return_button";
// Counted in frames, since the deadline follows the game's clock and not real time.
constexpr int timeOut = 15 * Clock::framesPerSecond;

// A player who has just crashed at Las Vegas with 1230 points.
struct Player : Session {
    // Given no address, the game keeps its scores in scores.sqlite in the data folder. The address
    // is set before the shift ends, and the player is left where a name can be submitted.
    explicit Player(const std::string& scoreServer = {}, const std::filesystem::path& data = {}) : Session(1, data) {
        game.sites.addresses = {scoreServer, {}, {}, {}};
        endShift("BUILDING TRAFFIC");
    }

    // May be called again for another shift in the same session. The score is set once the mode is
    // chosen and before the crash ends the level; a test may still change it until it submits.
    void endShift(std::string_view mode) {
        sandbox("KLAS");
        game.levels.newLevel(game.airfield());
        click(mode);
        game.shift.score = 1230;
        game.levels.levelOverAfterCrash();
    }

    // Returns without waiting for the server, so a test calls awaitReplies or runs frames before
    // it looks at the table.
    void submit(std::string_view name) {
        click("submitButton");
        host.stage.type(name);
        host.stage.keyDown(key::enter);
    }

    // Lets a chain of requests run to its end while the game's clock stands still.
    void awaitReplies() {
        // One turn for each request of a full chain: the submission and the queries for the three
        // columns.
        for (int request = 0; request < 4; ++request)
            host.http.poll(std::chrono::seconds(30));
    }

    // Counts texts that equal this one as a whole; a text that merely contains it does not count.
    long count(std::string_view text) { return std::ranges::count(texts(), text); }

    std::string lastPageOpened() {
        const std::string url = host.opened.back();
        const std::size_t path = url.find('/', std::string_view("http://").size());
        const auto page = httplib::Client(url.substr(0, path)).Get(url.substr(path));
        return page && page->status == 200 ? page->body : "no page at " + url;
    }
};

// The name goes into the JSON unescaped, so a backslash in it starts a JSON escape. A count of
// zero gives "[]".
std::string records(int count, const std::string& name = "Ann") {
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i > 0 ? "," : "") + (R"({"username":")" + name + R"(","score":7})");
    return "[" + list + "]";
}

// The second run uses the same board as the first with a new player, so the name stands twice in
// each column: 3 texts after run 1, 6 after run 2. The separate server has a file of its own, so
// its count starts from 3 again.
TEST(ScoreBoard, AResultShowsInAllThreeColumnsOfEitherServerAndIsKept) {
    const ScratchFolder folder;
    const ServerProcess separate(folder.path / "shared.sqlite");
    for (const std::string& address : {std::string(), separate.address})
        for (const int run : {1, 2}) {
            Player player(address, folder.path);
            player.submit(oddName);
            player.awaitReplies();
            EXPECT_EQ(player.count(oddName), 3 * run) << address;
            EXPECT_TRUE(player.shows("Las Vegas - Building Traffic"));
            for (const TextField* text : player.host.stage.texts())
                EXPECT_TRUE(text->fits()) << text->get();
            player.click("returnButton");
            EXPECT_TRUE(player.shows("CHOOSE YOUR AIRPORT"));
        }
}

// The name is legible once while it is typed, then three times in the table, once for each column.
TEST(ScoreBoard, ANameInAnyScriptIsLegibleInTheFieldAndTheTable) {
    for (const std::string& name : otherScripts) {
        Player player;
        const auto legible = [&player, &name] {
            return std::ranges::count_if(player.host.stage.texts(), [&name](const TextField* text) {
                return text->get() == name && text->legible();
            });
        };
        // These are the steps of submit, taken apart so that the field can be examined before
        // Enter sends the name.
        player.click("submitButton");
        player.host.stage.type(name);
        EXPECT_EQ(legible(), 1) << name;
        player.host.stage.keyDown(key::enter);
        player.awaitReplies();
        EXPECT_EQ(legible(), 3) << name;
    }
}

TEST(ScoreBoard, SendsOneSubmissionAndThreeQueries) {
    ScriptedServer server({});
    // No reply is scripted, so without this the submission would stay unanswered and no query
    // would follow.
    server.breakSilence();
    Player player(server.address);
    player.endShift("TIME TRIAL");
    player.game.shift.score = -20;
    // Of these 25 characters the first 20 are sent: the leading space, the accented letter, the
    // ampersand and 17 digits. The second Enter must not send them again.
    player.submit(" é&4567890123456789012345");
    player.host.stage.keyDown(key::enter);
    player.awaitReplies();

    const auto query = [](const std::string& days) {
        return MatchesRegex("/assets/orvane_scores/sendData.php.levelmode=13&days=" + days + "&nocache=[0-9]{13}");
    };
    // The dot after "php" stands for the question mark, which a regular expression would take as
    // an operator. Thirteen digits are the milliseconds since 1970 for any time from 2001 to 2286.
    EXPECT_THAT(server.requests(),
                ElementsAre(MatchesRegex("/assets/orvane_scores/receiveData.php.levelmode=13"
                                         "&username=%20%C3%A9%2645678901234567890&score=-20&date=[0-9]{13}"),
                            query("1"), query("7"), query("30")));
}

// The scripted reply answers the submission, and the first query then meets silence. One frame
// before the limit nothing has changed, and one frame after it the failure shows; replies that
// arrive later must not bring the table's own button back.
TEST(ScoreBoard, ASilentServerBringsSorryAfterFifteenSecondsForGood) {
    ScriptedServer server({{"OK"}});
    Player player(server.address);
    player.submit("Ann");
    player.frames(timeOut - 1);
    EXPECT_FALSE(player.offers(sorry));
    player.frames(2);
    server.breakSilence();
    player.awaitReplies();
    EXPECT_FALSE(player.offers("returnButton"));
    player.click(sorry);
    EXPECT_TRUE(player.shows("CHOOSE YOUR AIRPORT"));
}

// The three servers fail at different points: nothing accepts the connection, the submission is
// answered with status 500, or the first query brings about 2.9 MB, at 29 bytes for each of
// 100,000 records. The frames run past the deadline, so the test leaves open whether the failure
// shows at once or only then.
TEST(ScoreBoard, ARefusalAnErrorOrAHugeReplyEndsInSorry) {
    const ScriptedServer failing({{"OK", 500}, {records(1)}});
    const ScriptedServer huge({{"OK"}, {records(100'000)}});
    for (const std::string& address : {std::string("http://127.0.0.1:1"), failing.address, huge.address}) {
        Player player(address);
        player.submit("Ann");
        player.awaitReplies();
        player.frames(timeOut + 1);
        EXPECT_TRUE(player.offers(sorry)) << address;
    }
}

// Only a reply that is not JSON at all is taken as a failed request. A reply without an array places no rows, and a
// record that lacks a field ends the board there.
TEST(ScoreBoard, ShowsAsMuchOfAReplyAsMakesSense) {
    // A case ends in one of three ways. The other two columns are filled as well; or the board
    // stops at the first column but still offers its usual button; or, with rows at -1, the
    // request counts as failed.
    struct Case {
        std::string reply;
        int rows; // none for a failure
        bool goesOn;
    };
    // This is well-formed JSON, but code that calls itself for each level could run out of stack
    // on it. Its outermost array holds an array where a record should be, so the board ends with
    // no rows.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // All six records have both fields and so take a row each, whatever their types; four of them
    // are Ann's, which is the number the case expects.
    const std::string oddTypes = R"([{"username":null,"score":1},{"username":"Ann","score":true},)"
                                 R"({"username":"Ann","score":1e308},{"username":{},"score":1},)"
                                 R"({"username":"Ann","score":12.5},{"username":"Ann","score":2}])";
    // A column shows at most 25 rows, hence 25 of the 30 records. A score given as a string still
    // makes a row, while a record without a score, or a bare 3, ends the board after the rows
    // already placed.
    for (const Case& given :
         std::vector<Case>{{records(30), 25, true},
                           {"[]", 0, true},
                           {oddTypes, 4, true},
                           {R"({"username":"Ann","score":1})", 0, true},
                           {"7", 0, true},
                           {"<html>", -1, false},
                           {"[\"\xff\"]", -1, false},
                           {deep, 0, false},
                           {R"([{"username":"Ann","score":"7"},{"username":"Ann"}])", 1, false},
                           {R"([{"username":"Ann","score":"7"},3,{"username":"Ann"}])", 1, false}}) {
        SCOPED_TRACE(given.reply.substr(0, 60));
        // The case's reply goes to the first column alone. The other two would each get one Bob,
        // so two Bobs mean that the chain went on and none that it stopped.
        ScriptedServer server({{"OK"}, {given.reply}, {records(1, "Bob")}, {records(1, "Bob")}});
        Player player(server.address);
        player.submit("");
        player.awaitReplies();
        EXPECT_EQ(player.count("Ann"), std::max(given.rows, 0));
        EXPECT_EQ(player.count("Bob"), given.goesOn ? 2 : 0);
        // Running past the deadline shows that a board which stopped early does not turn into a
        // failure later.
        player.frames(timeOut + 1);
        EXPECT_TRUE(player.offers(given.rows < 0 ? sorry : "returnButton"));
    }
}

// Whatever a record holds shows as text.
TEST(ScoreBoard, AValueThatIsNoWholeNumberOrTextShowsAsItsJson) {
    // Each value looked for occurs in one record of the first column, and the other columns are
    // empty, so each must show exactly once. The number 1e308 comes out as "1e+308", the way it is
    // written back as JSON.
    ScriptedServer server({{"OK"},
                           {R"([{"username":null,"score":12.5},{"username":"Ann","score":true},)"
                            R"({"username":{},"score":1e308},{"username":"Ann","score":[1]}])"},
                           {"[]"},
                           {"[]"}});
    Player player(server.address);
    player.submit("");
    player.awaitReplies();
    for (const std::string_view shown : {"null", "12.5", "true", "{}", "1e+308", "[1]"})
        EXPECT_EQ(player.count(shown), 1) << shown;
}

// The middle column starts three units lower than the other two, and each row is 18 lower than the one before.
TEST(ScoreBoard, EachColumnStartsWhereTheTableHasIt) {
    ScriptedServer server({{"OK"}, {records(2, "Ann")}, {records(2, "Bob")}, {records(2, "Cy")}});
    Player player(server.address);
    player.submit("");
    player.awaitReplies();
    // Gathers where each name is drawn, in drawing order. Everything is then measured from Ann's
    // first row, so the table as a whole may move without breaking the test. Columns are 310
    // apart, and Bob's second row is at 3 + 18 = 21.
    std::map<std::string, std::vector<Point>> rows;
    for (const Sprite& sprite : player.host.stage.sprites(1))
        if (const auto* text = std::get_if<Picture::Text>(&sprite.picture->content))
            rows[text->text].push_back(sprite.placement.origin);
    // A missing row throws here instead of being read out of bounds.
    const Point ann = rows["Ann"].at(0);
    EXPECT_EQ(rows["Ann"], (std::vector<Point>{ann, ann + Point{0, 18}}));
    EXPECT_EQ(rows["Bob"], (std::vector<Point>{ann + Point{310, 3}, ann + Point{310, 21}}));
    EXPECT_EQ(rows["Cy"], (std::vector<Point>{ann + Point{620, 0}, ann + Point{620, 18}}));
}

// The outgoing name is checked in the request and the incoming ones in the table. All the tricks
// share the first column, so there may be no more than the 25 it shows, and what is kept of each
// must differ from the rest to be counted once.
TEST(ScoreBoard, NamesLoseTheirDirectionControlsOnTheWayOutAndIn) {
    auto reply = nlohmann::json::array();
    for (const DirectionTrick& name : directionTricks)
        reply.push_back({{"username", name.typed}, {"score", 1}});
    ScriptedServer server({{"OK"}, {reply.dump()}, {"[]"}, {"[]"}});
    Player player(server.address);
    player.submit(directionTricks.front().typed);
    player.awaitReplies();
    EXPECT_THAT(server.requests().front(), HasSubstr("&username=evil&"));
    for (const DirectionTrick& name : directionTricks)
        EXPECT_EQ(player.count(name.kept), 1) << name.kept;
}

TEST(ScoreBoard, ADamagedLocalBoardIsMovedAsideAndStartsAfresh) {
    const ScratchFolder folder;
    {
        // The block ends this player before the file is read, so the copy is taken from a board no
        // longer in use.
        Player first(std::string(), folder.path);
        first.submit("Ann");
        first.awaitReplies();
    }
    const std::string sound = folder.read("scores.sqlite");
    int number = 0;
    // The first content is no database at all; the second starts like one but is cut off halfway.
    // Each must be kept byte for byte under the next free number, so the second may not replace
    // the first.
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, sound.size() / 2)}) {
        folder.write("scores.sqlite", damaged);
        Player player(std::string(), folder.path);
        player.submit(oddName);
        player.awaitReplies();
        EXPECT_EQ(player.count(oddName), 3);
        EXPECT_EQ(folder.read("scores.sqlite.damaged-" + std::to_string(++number)), damaged);
    }
}

TEST(ScoreBoard, ALongNameIsPlainTextCutToItsColumn) {
    // The compiler leaves a backslash and an n in the name, which the JSON parser turns into a
    // line break. The table shows it as a space, hence the search for "<b> €", while the tag stays
    // as plain characters.
    std::string name = "<b>\\n";
    for (int i = 0; i < 5000; ++i)
        name += "€";
    const ScriptedServer server({{"OK"}, {records(1, name)}, {"[]"}, {"[]"}});
    Player player(server.address);
    player.submit("");
    player.awaitReplies();
    const auto fields = player.host.stage.texts();
    // Searching by the start finds the name even if its end was cut; the checks after it show that
    // it still ends in its last sign, is wider than its field and stays on one line.
    const auto shown = std::ranges::find_if(fields, [](const TextField* f) { return f->get().starts_with("<b> €"); });
    ASSERT_NE(shown, fields.end());
    EXPECT_TRUE((*shown)->get().ends_with("€"));
    EXPECT_FALSE((*shown)->fits());
    EXPECT_EQ((*shown)->lineCount(), 1);
}

// The server answers only after the player has gone, so waiting for it would never end.
TEST(ScoreBoard, LeavingOrQuittingDoesNotWaitForAReply) {
    // The two replies serve the leaver's submission and first query, so the second query is the
    // third request and stays unanswered.
    ScriptedServer server({{"OK"}, {records(1)}});
    Player leaver(server.address);
    leaver.submit("Ann");
    // The leaver has to be polled, since each reply must be taken in before the next query goes
    // out. The quitter's submission goes out by itself, so its loop only yields.
    while (server.requests().size() < 3)
        leaver.host.http.poll(std::chrono::milliseconds(10));
    leaver.click("returnButton");
    {
        Player quitter(server.address);
        quitter.submit("Bob");
        while (server.requests().size() < 4)
            std::this_thread::yield();
    }
    server.breakSilence();
    leaver.awaitReplies();
    // Had the leaver still been following its chain, the late reply would have brought a query for
    // the third column and a fifth request.
    EXPECT_EQ(server.requests().size(), 4);
    EXPECT_TRUE(leaver.shows("CHOOSE YOUR AIRPORT"));
}

// The same 1230 is shared in three ways: as points, as an efficiency once that achievement is set,
// and as movements after a time trial.
TEST(Links, EachOpensAPageThatExists) {
    Player player;
    player.click("shareButton");
    EXPECT_THAT(player.lastPageOpened(), HasSubstr("1230 points"));
    player.game.rPTestApp.achievement = RPTestApp::efficiency90;
    player.click("shareButton");
    EXPECT_THAT(player.lastPageOpened(), HasSubstr("90% efficiency"));
    player.endShift("TIME TRIAL");
    player.click("shareButton");
    EXPECT_THAT(player.lastPageOpened(), HasSubstr("1230 movements"));

    for (const auto& [page, title] : {std::pair{Page::home, "Welcome"},
                                      {Page::credits, "Credits"},
                                      {Page::version, "Version"},
                                      {Page::contact, "Contact"},
                                      {Page::storage, "Your saved games"}}) {
        // The heading is matched without its closing tag, so it may go on after the title.
        player.game.sites.open(page);
        EXPECT_THAT(player.lastPageOpened(), HasSubstr(std::string("<h1>") + title));
    }
}

} // namespace
} // namespace orvane
