/*
 * Fetches each URL on a detached thread and answers on the thread that polls. The caller owns the
 * transfer, while the client keeps only a shared pointer to it, which is nulled when it is
 * answered or dropped. The thread shares nothing with the transfer but the cancel flag and the
 * future's result.
 */
#include "platform/services/HttpClient.h"

#include <httplib.h>

#include <future>
#include <utility>

namespace orvane {
namespace {

std::optional<std::string> fetch(const std::string& url, const std::atomic<bool>& cancelled) try {
    const std::size_t pathStart = std::min(url.find('/', url.find("://") + 3), url.size());
    httplib::Client client(url.substr(0, pathStart));
    if (!client.is_valid())
        return {};
    client.enable_server_certificate_verification(true);
    client.set_follow_location(true);
    client.set_url_encode(false);
    client.set_connection_timeout(20);
    client.set_read_timeout(20);
    std::string body;
    const auto result =
        client.Get(pathStart < url.size() ? url.substr(pathStart) : "/", [&](const char* data, std::size_t size) {
            body.append(data, size);
            // Returning false breaks off the download, so a cancelled or overlong body ends as a
            // failure, not as a shortened reply.
            return !cancelled && body.size() <= HttpClient::longestReply;
        });
    return result && result->status / 100 == 2 ? std::optional(body) : std::nullopt;
} catch (const std::exception&) {
    return {};
}

} // namespace

class HttpClient::Transfer : public Request {
public:
    Transfer(std::string url, Reply onReply) : onReply(std::move(onReply)) {
        // The task holds the URL and the flag themselves, not `this`, because the thread may
        // outlive the transfer.
        std::packaged_task task([url = std::move(url), stop = cancelled] { return fetch(url, *stop); });
        // A future from a packaged task does not block when destroyed, as one from `std::async`
        // would.
        body = task.get_future();
        std::thread(std::move(task)).detach();
    }

    ~Transfer() override {
        *cancelled = true;
        *self = nullptr;
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The reply may drop this very request.
    void deliverIfDone(std::chrono::milliseconds patience) {
        if (body.wait_for(patience) != std::future_status::ready)
            return;
        *self = nullptr;
        // The reply is moved out first, so that it isn't destroyed while it runs if it drops this
        // request.
        Reply(std::move(onReply))(body.get());
    }

    // Null once the request is answered or dropped.
    const std::shared_ptr<Transfer*> self = std::make_shared<Transfer*>(this);

private:
    Reply onReply;
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
    std::future<std::optional<std::string>> body;
};

HttpClient::HttpClient() {
    // Writing to a connection that the other end has closed would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
}

std::unique_ptr<Http::Request> HttpClient::get(std::string url, Reply onReply) {
    auto transfer = std::make_unique<Transfer>(std::move(url), std::move(onReply));
    underWay.push_back(transfer->self);
    return transfer;
}

void HttpClient::poll(std::chrono::milliseconds patience) {
    std::erase_if(underWay, [](const auto& transfer) { return *transfer == nullptr; });
    // A copy is walked, since a reply may start a request and so grow the list. Each pointer is
    // tested at its turn, as an earlier reply may have dropped it. Only the first live transfer is
    // waited for; the rest get zero, so the patience isn't spent once per request.
    for (const auto& transfer : std::vector(underWay))
        if (*transfer)
            (*transfer)->deliverIfDone(std::exchange(patience, {}));
}

} // namespace orvane
