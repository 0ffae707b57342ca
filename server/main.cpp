#include "ScoreTable.h"
#include "StandIn.h"
#include "platform/services/Places.h"

#include <charconv>
#include <csignal>
#include <iostream>

namespace {

struct Options {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::filesystem::path file = orvane::userDataDirectory() / "scores.sqlite";
};

bool readAddress(std::string_view address, Options& options) {
    const std::size_t colon = address.rfind(':');
    options.host = address.substr(0, colon);
    const auto [end, error] = std::from_chars(address.data() + (colon + 1), address.end(), options.port);
    return colon != std::string_view::npos && error == std::errc() && end == address.end() && options.port >= 0 &&
           options.port < 65536;
}

std::optional<Options> readOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == "--db")
            options.file = arguments[i + 1];
        else if (arguments[i] != "--listen" || !readAddress(arguments[i + 1], options))
            return {};
    }
    return arguments.size() % 2 == 0 ? std::optional(options) : std::nullopt;
}

} // namespace

int main(int argc, char** argv) try {
    const auto options = readOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "usage: orvane-server [--listen HOST:PORT] [--db FILE]\n";
        return 2;
    }
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // A file that can't be used should be known now, not at the first score.
    orvane::ScoreTable(options->file).open();
    const orvane::StandIn server(options->host, options->port, options->file);
    std::cout << "Listening on http://" << options->host << ':' << server.port() << std::endl;
    int received = 0;
    sigwait(&endings, &received);
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "orvane-server: " << fault.what() << '\n';
    return 1;
}
