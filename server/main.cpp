/*
 * Turns the command line into options, readies the process and serves until SIGINT or SIGTERM
 * arrives. The order in main matters: the file limit goes up first, the two signals are blocked
 * and the score file is tried next, and only then does the StandIn start serving. It exits with 0
 * after the help text or a signal, 2 for a wrong command line and 1 for an exception.
 */
#include "Listener.h"
#include "ScoreTable.h"
#include "StandIn.h"
#include "platform/services/Places.h"

#include <sys/resource.h>

#include <charconv>
#include <csignal>
#include <iostream>

namespace {

struct Options {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::filesystem::path file = orvane::userDataDirectory() / "scores.sqlite";
};

// Splits at the last colon, so "::1:8080" gives host "::1" and port 8080, while "host:80x" fails
// because the number must reach the end. The options may already be changed when this returns
// false, so the caller has to drop them.
bool readAddress(std::string_view address, Options& options) {
    const std::size_t colon = address.rfind(':');
    options.host = address.substr(0, colon);
    // Without a colon, npos + 1 wraps to 0 and the parse starts at the first character, still
    // within the text; the test below then turns the address down.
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
    // An odd count means the last name has no value: "--db" alone never enters the loop and ends
    // here as nullopt. Of a repeated option the later one holds.
    return arguments.size() % 2 == 0 ? std::optional(options) : std::nullopt;
}

constexpr auto usage = "usage: orvane-server [--listen HOST:PORT] [--db FILE]\n";

// Each connection held costs a file, so it takes as many as it may.
void raiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

void help() {
    using orvane::Listener;
    std::cout << usage << R"(
Keeps a score board that several players of Orvane can share, and serves the game's pages.
  --listen HOST:PORT  the address to listen on; 127.0.0.1:8080 by default, and port 0 takes a free one
  --db FILE           the SQLite file that keeps the scores; by default scores.sqlite in Orvane's data folder

It raises its limit of open files to the hard limit at start. It holds connections up to half of that limit, and
)" << Listener::mostAtAll
              << " at most: " << Listener::mostClients()
              << R"( now; a quarter more while it puts out a crowd, and beyond that, up to )"
              << Listener::mostWithRequests() << R"(, clients that send
their requests within )"
              << Listener::grace.count() << R"( ms. A client has )" << Listener::headDeadline.count()
              << " s to send the head of its request, of " << Listener::longestHead / 1024 << R"( KiB at most.
When all places are held, a newcomer takes the place of the client that has waited longest for its request
from the address that holds the most, so that a crowd from a few addresses cannot shut out the rest; a client of
the newcomer's own address gives way only when it has had )"
              << Listener::grace.count() << R"( ms. While none can, newcomers wait to be taken,
unless all that it holds have sent their requests. )"
              << Listener::workerCount << " requests are answered at a time, in turn by address.\n";
}

} // namespace

int main(int argc, char** argv) try {
    // Comes before the help too, so that the number of clients it gives for now is counted under
    // the raised limit.
    raiseFileLimit();
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        help();
        return 0;
    }
    const auto options = readOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << usage;
        return 2;
    }
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // Threads inherit this mask, so it must be set before the StandIn is made. A signal then stays
    // pending until sigwait takes it, instead of ending the process before the destructors run.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // A file that can't be used should be known now, not at the first score, and one that does not read whole is kept
    // aside.
    orvane::ScoreTable::startAfreshIfDamaged(options->file);
    // This temporary table closes at the end of the statement, before the StandIn makes its own on
    // the same file.
    orvane::ScoreTable(options->file).open();
    const orvane::StandIn server(options->host, options->port, options->file);
    // Asks the server for its port, since with port 0 the options don't hold the one taken.
    std::cout << "Listening on http://" << options->host << ':' << server.port() << std::endl;
    int received = 0;
    sigwait(&endings, &received);
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "orvane-server: " << fault.what() << '\n';
    return 1;
}
