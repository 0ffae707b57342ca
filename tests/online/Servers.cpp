/*
 * Runs the two kinds of server the tests talk to: the real program as a child process on a free
 * loopback port, and an in-process HTTP server that plays back scripted replies. The child reports
 * its process id and then its address through a pipe, and signals and /proc entries are addressed
 * by that id. The scripted server shares its state between handler threads and the test under one
 * mutex.
 */
#include "online/Servers.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <unistd.h>

namespace orvane {

// The shell prints its own id and then execs the server, which keeps that id, so signals reach the
// server itself. With 64 and softOnly the prefix is "ulimit -Sn 64; ", which leaves the hard limit
// alone; zero sets no limit.
ServerProcess::ServerProcess(const std::filesystem::path& scoreFile, int fileLimit, bool softOnly,
                             const std::string& setUp)
    : output(popen((setUp +
                    (fileLimit > 0 ? (softOnly ? "ulimit -Sn " : "ulimit -n ") + std::to_string(fileLimit) + "; "
                                   : std::string()) +
                    "echo $$; exec '" ORVANE_SERVER_PROGRAM "' --listen 127.0.0.1:0 --db '" + scoreFile.string() + "'")
                       .c_str(),
                   "r")),
      process(std::stoi(readLine())) {
    const std::string greeting = readLine();
    address = greeting.substr(greeting.find("http"));
}

ServerProcess::~ServerProcess() {
    // SIGKILL ends even a paused process; pclose then waits until it is gone.
    kill(process, SIGKILL);
    pclose(output);
}

int ServerProcess::port() const {
    return std::stoi(address.substr(address.rfind(':') + 1));
}

void ServerProcess::pause() const {
    kill(process, SIGSTOP);
}

void ServerProcess::goOn() const {
    kill(process, SIGCONT);
}

long ServerProcess::threads() const {
    const std::filesystem::directory_iterator tasks("/proc/" + std::to_string(process) + "/task");
    return std::distance(begin(tasks), end(tasks));
}

std::string ServerProcess::fileLimits() const {
    std::ifstream limits("/proc/" + std::to_string(process) + "/limits");
    std::string line;
    while (std::getline(limits, line) && !line.starts_with("Max open files")) {
    }
    return line;
}

long ServerProcess::bytesRead() const {
    std::ifstream io("/proc/" + std::to_string(process) + "/io");
    std::string key;
    long value = -1;
    // rchar counts bytes asked of read calls, cached or not; -1 remains if the file can't be
    // opened.
    while (io >> key >> value && key != "rchar:") {
    }
    return value;
}

std::string ServerProcess::readLine() {
    std::string line;
    for (int character = fgetc(output); character != EOF && character != '\n'; character = fgetc(output))
        line += static_cast<char>(character);
    return line;
}

ScriptedServer::ScriptedServer(std::vector<Reply> replies) {
    server.Get(".*",
               [this, replies = std::move(replies)](const httplib::Request& request, httplib::Response& response) {
                   std::unique_lock lock(mutex);
                   // The turn is taken before waiting, because the wait releases the mutex and
                   // other requests may arrive meanwhile.
                   const std::size_t turn = targets.size();
                   targets.push_back(request.target);
                   spoken.wait(lock, [&] { return turn < replies.size() || !silent; });
                   const Reply reply = turn < replies.size() ? replies[turn] : Reply{"[]"};
                   response.status = reply.status;
                   response.set_content(reply.body, "text/plain");
               });
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    listener = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // A handler still waiting would keep the listener thread from finishing, and the join would
    // hang.
    breakSilence();
    server.stop();
    listener.join();
}

void ScriptedServer::breakSilence() {
    const std::lock_guard lock(mutex);
    silent = false;
    spoken.notify_all();
}

std::vector<std::string> ScriptedServer::requests() {
    const std::lock_guard lock(mutex);
    return targets;
}

const std::vector<DirectionTrick> directionTricks{
    {"\u202Eevil", "evil"},
    {"a\u202Ab\u202Bc\u202Cd\u202De", "abcde"},
    {"\u2066x\u2067y\u2068z\u2069", "xyz"},
    {"Zo\u00EB \u2065\u206A\u202F\u200F", "Zo\u00EB \u2065\u206A\u202F\u200F"}, // their neighbours stay
};

} // namespace orvane
