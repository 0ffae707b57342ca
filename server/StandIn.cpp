#include "StandIn.h"

#include "Exchange.h"
#include "Listener.h"
#include "Names.h"
#include "Pages.h"
#include "ScoreTable.h"
#include "online/ScoreProtocol.h"
#include "platform/services/Places.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <mutex>
#include <unordered_map>

namespace orvane {
namespace {

using httplib::Request;
using httplib::Response;

struct BadRequest : std::runtime_error {
    explicit BadRequest(const std::string& key)
        : std::runtime_error("The value of " + key + " is missing or wrong.\n") {}
};

std::int64_t wholeNumber(const Request& request, const std::string& key, std::int64_t least = INT64_MIN,
                         std::int64_t most = INT64_MAX) {
    const std::string text = request.get_param_value(key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        throw BadRequest(key);
    return value;
}

std::int64_t board(const Request& request) {
    return wholeNumber(request, "levelmode", 1, 24);
}

std::string username(const Request& request) {
    std::string name = withoutDirectionControls(request.get_param_value("username"));
    const auto characters = std::ranges::count_if(name, [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; });
    if (!request.has_param("username") || characters > longestUsername || name.find('\0') != std::string::npos ||
        !isUtf8(name))
        throw BadRequest("username");
    if (std::optional<std::string> shown = showableName(name))
        return *std::move(shown);
    throw BadRequest("username");
}

std::int64_t periodStart(const Request& request) {
    constexpr std::int64_t day = 86'400'000;
    const std::int64_t days = wholeNumber(request, "days");
    if (days != 1 && days != 7 && days != 30)
        throw BadRequest("days");
    return millisecondsSince1970() - days * day;
}

// The library takes a route's path as a regular expression; this one matches the path alone.
std::string exactly(const std::string& path) {
    std::string pattern;
    for (const char character : path) {
        if (std::string_view("\\^$.|?*+()[]{}").find(character) != std::string_view::npos)
            pattern += '\\';
        pattern += character;
    }
    return pattern;
}

// A length is decimal digits within 64 bits, and the same in every field that gives one; the library would read a
// negative or a longer one as some other length, and of several only the first.
bool readableLengths(const Request& request) {
    const auto [first, last] = request.headers.equal_range("Content-Length");
    std::optional<std::uint64_t> agreed;
    return std::all_of(first, last, [&agreed](const auto& header) {
        const std::string& text = header.second;
        std::uint64_t length = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
        const bool readable =
            error == std::errc() && end == text.data() + text.size() && agreed.value_or(length) == length;
        agreed = length;
        return readable;
    });
}

// Whether the head has a Content-Length field with no value, which the library leaves out as if it were not there.
bool emptyLength(std::string_view head) {
    constexpr std::string_view name = "content-length:";
    const auto named = [&](std::string_view field) {
        return field.size() >= name.size() &&
               std::ranges::equal(field.substr(0, name.size()), name,
                                  [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    // The fields follow the request line, up to the blank line.
    for (std::size_t end = head.find('\n'); end != std::string_view::npos;) {
        const std::size_t start = end + 1;
        end = head.find('\n', start);
        const std::string_view field = head.substr(start, end - start);
        if (field.empty() || field == "\r")
            return false;
        if (named(field) && field.find_first_not_of(" \t\r", name.size()) == std::string_view::npos)
            return true;
    }
    return false;
}

// Says each kind of failure on stderr at most once a minute, so that one that comes with every request, such as a full
// disk, can't flood the log; the next line of a kind tells how many went unsaid since the last.
class Complaints {
public:
    void say(const std::string& what);

private:
    using Clock = std::chrono::steady_clock;
    struct Kind {
        Clock::time_point said;
        std::size_t unsaid = 0;
    };

    std::mutex mutex;
    std::unordered_map<std::string, Kind> kinds;
};

void Complaints::say(const std::string& what) {
    const Clock::time_point now = Clock::now();
    const std::lock_guard lock(mutex);
    const auto [kind, first] = kinds.try_emplace(what);
    if (!first && now - kind->second.said < std::chrono::minutes(1)) {
        ++kind->second.unsaid;
        return;
    }
    std::cerr << "Orvane's score board: " << what;
    if (kind->second.unsaid > 0)
        std::cerr << " (" << kind->second.unsaid << " more unsaid since the last such line)";
    std::cerr << '\n';
    kind->second = {now, 0};
}

// The routes, answering one request a connection.
struct Router : httplib::Server {
    void answer(int socket, const std::string& received) {
        Exchange exchange(socket, received);
        bool closed = false;
        process_request(exchange, true, closed, [&received](Request& request) {
            // The pages are small: a range of one would save little, and many ranges of one would multiply the reply.
            request.ranges.clear();
            // Put back to be refused with any other length that is none.
            if (emptyLength(received))
                request.headers.emplace("Content-Length", "");
        });
    }
};

} // namespace

struct StandIn::Service {
    Service(const std::string& host, int port, const std::filesystem::path& scoreFile) : scores(scoreFile) {
        router.set_payload_max_length(0);
        router.set_pre_routing_handler([](const Request& request, Response& response) {
            if (readableLengths(request))
                return httplib::Server::HandlerResponse::Unhandled;
            response.status = 400;
            response.set_content("The Content-Length is no length.\n", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        });
        // Ranges are not served, whatever the library says to a HEAD.
        router.set_post_routing_handler(
            [](const Request&, Response& response) { response.headers.erase("Accept-Ranges"); });
        constexpr auto html = "text/html; charset=utf-8";
        serve("/assets/orvane_scores/receiveData.php", "text/plain", [this](const Request& request) {
            scores.add(board(request), username(request), wholeNumber(request, "score"), millisecondsSince1970());
            return "OK\n";
        });
        serve("/assets/orvane_scores/sendData.php", "application/json",
              [this](const Request& request) { return scores.best(board(request), periodStart(request)); });

        const std::string share = "/assets/facebook/orvane/desktopAppIndex_";
        serve(share + "achievement.php", html,
              [](const Request& r) { return achievementPage(r.get_param_value("file")); });
        serve(share + "score.php", html, [](const Request& r) { return scorePage(wholeNumber(r, "score")); });
        serve(share + "TTscore.php", html, [](const Request& r) { return timeTrialPage(wholeNumber(r, "score")); });
        for (const SitePage& page : sitePages())
            serve(page.path, html, [content = page.html](const Request&) { return content; });
        listener.emplace(host, port,
                         [this](int socket, const std::string& received) { router.answer(socket, received); });
    }

    void serve(const std::string& path, const char* type, std::function<std::string(const Request&)> answer) {
        router.Get(exactly(path), [this, type, answer = std::move(answer)](const Request& request, Response& response) {
            try {
                response.set_content(answer(request), type);
            } catch (const BadRequest& fault) {
                response.status = 400;
                response.set_content(fault.what(), "text/plain");
            } catch (const std::exception& fault) {
                response.status = 500;
                complaints.say(fault.what());
            }
        });
    }

    ScoreTable scores;
    Complaints complaints;
    Router router;
    // Last, so that it stops before what it serves goes.
    std::optional<Listener> listener;
};

StandIn::StandIn(const std::string& host, int port, const std::filesystem::path& scoreFile)
    : service(std::make_unique<Service>(host, port, scoreFile)) {}

StandIn::~StandIn() = default;

int StandIn::port() const {
    return service->listener->port();
}

} // namespace orvane
