#include "StandIn.h"

#include "Pages.h"
#include "ScoreTable.h"
#include "online/ScoreProtocol.h"
#include "platform/services/Places.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <future>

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

std::string username(const Request& request) try {
    std::string name = request.get_param_value("username");
    const auto characters = std::ranges::count_if(name, [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; });
    // Writing it as JSON throws unless it is UTF-8.
    if (!request.has_param("username") || characters > longestUsername || name.find('\0') != std::string::npos ||
        nlohmann::json(name).dump().empty())
        throw BadRequest("username");
    return name;
} catch (const nlohmann::json::exception&) {
    throw BadRequest("username");
}

std::int64_t periodStart(const Request& request) {
    constexpr std::int64_t day = 86'400'000;
    const std::int64_t days = wholeNumber(request, "days");
    if (days != 1 && days != 7 && days != 30)
        throw BadRequest("days");
    return millisecondsSince1970() - days * day;
}

} // namespace

struct StandIn::Service {
    explicit Service(const std::filesystem::path& scoreFile) : scores(scoreFile) {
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
    }

    void serve(const std::string& path, const char* type, std::function<std::string(const Request&)> answer) {
        server.Get(path, [type, answer = std::move(answer)](const Request& request, Response& response) {
            try {
                response.set_content(answer(request), type);
            } catch (const BadRequest& fault) {
                response.status = 400;
                response.set_content(fault.what(), "text/plain");
            } catch (const std::exception& fault) {
                response.status = 500;
                std::cerr << "Orvane's score board: " << fault.what() << '\n';
            }
        });
    }

    ScoreTable scores;
    httplib::Server server;
    std::promise<void> ended;
};

StandIn::StandIn(const std::string& host, int port, const std::filesystem::path& scoreFile)
    : service(std::make_shared<Service>(scoreFile)), boundPort(port) {
    httplib::Server& server = service->server;
    server.set_keep_alive_max_count(1);
    server.set_payload_max_length(0);
    // Not the library's default, which lets a second server share the port unnoticed.
    socket_t listening = -1;
    server.set_socket_options([&listening](socket_t socket) {
        const int yes = 1;
        setsockopt(listening = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (port == 0)
        boundPort = server.bind_to_any_port(host);
    if (boundPort < 0 || (port != 0 && !server.bind_to_port(host, port)))
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    // The library's own backlog of five turns clients away when a few more come at once.
    listen(listening, SOMAXCONN);
    std::thread([kept = service] {
        kept->server.listen_after_bind();
        kept->ended.set_value();
    }).detach();
    while (!server.is_running())
        std::this_thread::yield();
}

// A browser may hold an idle connection open for seconds, and the game's exit does not wait for that.
StandIn::~StandIn() {
    service->server.stop();
    service->ended.get_future().wait_for(std::chrono::milliseconds(100));
}

} // namespace orvane
