/*
 * Runs the client against real servers on the loopback address and checks which replies reach the
 * callback. A site answers from a thread of its own with the status and size that the path names,
 * while the test's thread polls the client until the callback has come. The last test puts such a
 * site behind TLS, with a certificate made on the spot.
 */
#include "platform/base/Owned.h"
#include "platform/services/HttpClient.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

namespace orvane {
namespace {

using namespace std::chrono_literals;

// Serves on a free local port: /STATUS/SIZE answers with that status and that many bytes.
class Site {
public:
    // The port is bound before the thread starts, so url() holds good as soon as the constructor
    // returns.
    explicit Site(httplib::Server& server) : server(server), port(server.bind_to_any_port("127.0.0.1")) {
        server.Get(R"(/(\d+)/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content(std::string(std::stoul(request.matches[2]), 'x'), "text/plain");
        });
        thread = std::jthread([&server] { server.listen_after_bind(); });
        // Waits until the server runs, so that the stop() of even a very short test has something
        // to stop.
        while (!server.is_running())
            std::this_thread::yield();
    }
    // Makes listen_after_bind return. The thread is joined after this body, when its member is
    // destroyed, and would hang there without the stop.
    ~Site() { server.stop(); }
    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;

    [[nodiscard]] std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port;
    std::jthread thread;
};

// A certificate for 127.0.0.1 that nobody but itself vouches for.
struct SelfSigned {
    SelfSigned() {
        X509* made = certificate.get();
        X509_gmtime_adj(X509_getm_notBefore(made), -3600);
        X509_gmtime_adj(X509_getm_notAfter(made), 3600);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same and the key signs itself. The signature covers the
        // fields set above, so it comes last.
        X509_set_issuer_name(made, X509_get_subject_name(made));
        X509_set_pubkey(made, key.get());
        X509_sign(made, key.get(), EVP_sha256());
    }

    void save(const std::filesystem::path& file) const {
        const Owned<BIO, BIO_free> out(BIO_new_file(file.c_str(), "w"));
        PEM_write_bio_X509(out.get(), certificate.get());
    }

    Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_EC_gen("P-256")};
    Owned<X509, X509_free> certificate{X509_new()};
};

struct HttpGet : testing::Test {
    // The reply drops its own request, as the game's do.
    std::optional<std::string> fetch(const std::string& url) {
        std::optional<std::string> answer;
        std::unique_ptr<Http::Request> request;
        request = client.get(url, [&, caller = std::this_thread::get_id()](std::optional<std::string> body) {
            request.reset();
            EXPECT_EQ(std::this_thread::get_id(), caller);
            answer = std::move(body);
        });
        // The callback empties the request, which ends the loop, so a failure must be answered
        // too, with nothing.
        while (request)
            client.poll(10ms);
        return answer;
    }

    // The site keeps a reference to the server, so the server is declared first and destroyed
    // after it.
    httplib::Server server;
    Site site{server};
    HttpClient client;
};

TEST_F(HttpGet, GivesTheBodyOfASuccessAndNothingOtherwise) {
    EXPECT_EQ(fetch(site.url("/200/3")), "xxx");
    EXPECT_EQ(fetch(site.url("/200/0")), "");
    for (const std::string& url : {site.url("/404/3"), site.url("/500/3"), site.url("/200/3", "ftp"),
                                   std::string("http://127.0.0.1:1/"), std::string()})
        EXPECT_FALSE(fetch(url)) << url;
}

TEST_F(HttpGet, RefusesAHugeReply) {
    // The limit is inclusive: a body of exactly that length arrives, one byte more gives nothing.
    EXPECT_TRUE(fetch(site.url("/200/" + std::to_string(HttpClient::longestReply))));
    EXPECT_FALSE(fetch(site.url("/200/" + std::to_string(HttpClient::longestReply + 1))));
}

TEST_F(HttpGet, ADroppedRequestIsNeverAnswered) {
    auto dropped = client.get(site.url("/200/3"), [](const auto&) { ADD_FAILURE(); });
    dropped.reset();
    EXPECT_EQ(fetch(site.url("/200/1")), "x");
    client.poll(10s);
}

TEST_F(HttpGet, RefusesASelfSignedCertificateUnlessTheSystemTrustsIt) {
    const SelfSigned identity;
    httplib::SSLServer secureServer(identity.certificate.get(), identity.key.get());
    const Site secure(secureServer);
    EXPECT_FALSE(fetch(secure.url("/200/3", "https")));

    const ScratchFolder folder;
    identity.save(folder.path / "trusted.pem");
    // OpenSSL takes its trusted certificates from the file that this variable names. The same
    // client and server now succeed, so the refusal above was about trust alone.
    setenv("SSL_CERT_FILE", (folder.path / "trusted.pem").c_str(), 1);
    EXPECT_EQ(fetch(secure.url("/200/3", "https")), "xxx");
    unsetenv("SSL_CERT_FILE");
}

} // namespace
} // namespace orvane
