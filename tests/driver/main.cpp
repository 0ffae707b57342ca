/*
 * Reads commands from standard input and answers each with one line until the input ends. Options
 * come as pairs of name and value; wrong usage exits with 2, an error that escapes with 1.
 */
#include "driver/Commands.h"

#include <iostream>

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::map<std::string, std::string> options{{"--seed", "1"}, {"--data", ""}, {"--phone", "0"}};
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (!options.contains(arguments[i]) || i + 1 == arguments.size()) {
            std::cerr << "usage: orvane-drive [--seed N] [--data DIR] [--phone 1]\n";
            return 2;
        }
        options[arguments[i]] = arguments[i + 1];
    }
    orvane::Session session(std::stoull(options["--seed"]), options["--data"], options["--phone"] == "1");
    // Each answer is flushed, so a caller can wait for it before it sends the next line.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << orvane::runCommand(session, line) << std::endl;
    // The end of the input stands for closing the window.
    session.host.onClose();
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "orvane-drive: " << fault.what() << '\n';
    return 1;
}
