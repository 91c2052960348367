/*
 * Runs the network client against a real HTTP server on the loopback address and checks the bodies
 * and results that come back. The fixture registers the routes, binds a free port and serves from
 * a second thread, while Finish sends a request and polls the client on the test's own thread
 * until the call is done.
 */
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/http/Http.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class Http : public testing::Test {
protected:
    Http() {
        using httplib::Request;
        using httplib::Response;
        server.Post("/echo", [](const Request& request, Response& reply) { reply.body = request.body; });
        server.Get("/large", [](const Request&, Response& reply) { reply.body.assign(5000, 'x'); });
        server.Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/large"); });
        server.Get("/file",
                   [](const Request&, Response& reply) { reply.set_redirect("file:///etc/hostname"); });
        server.Get("/cut", [](const Request&, Response& reply) {
            // Announces 100 bytes and then gives up without sending one, so the client sees a
            // reply cut short.
            reply.set_content_provider(100, "text/plain",
                                       [](size_t, size_t, httplib::DataSink&) { return false; });
        });
        origin = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(1ms);
    }

    ~Http() override {
        client.reset();
        // Makes listen_after_bind return; without it the join in the jthread's destructor would
        // never end.
        server.stop();
    }

    HttpCall Finish(const HttpRequest& request) {
        const auto call = client->Send(request);
        EXPECT_FALSE(call->IsDone());
        for (int poll = 0; poll < 20'000 && !call->IsDone(); ++poll) {
            client->Poll();
            std::this_thread::sleep_for(1ms);
        }
        return *call;
    }

    // Must stay above thread: members are destroyed in reverse order, so the join happens while
    // the server still exists.
    httplib::Server server;
    std::string origin;
    std::jthread thread;
    std::unique_ptr<HttpClient> client = MakeNetworkClient();
};

TEST_F(Http, PostsAFormAfterAnAbortedCall) {
    client->Send({origin + "/large"});
    const HttpCall call = Finish({origin + "/echo", UrlForm{{{"b", "1+1"}, {"a", "="}}}});
    EXPECT_EQ(call.result, HttpResult::Success);
    EXPECT_EQ(call.body, "b=1%2B1&a=%3D");
}

TEST_F(Http, TellsFailuresApart) {
    // A file address counts as NeverConnected when asked for directly, but as ConnectionError when
    // a server redirects to it. The limit of 4999 is one byte short of the 5000 that /large sends.
    const std::pair<HttpRequest, HttpResult> cases[] = {
        {{origin + "/moved"}, HttpResult::Success},
        {{"http://127.0.0.1:1/"}, HttpResult::NeverConnected},
        {{"file:///etc/hostname"}, HttpResult::NeverConnected},
        {{origin + "/file"}, HttpResult::ConnectionError},
        {{origin + "/cut"}, HttpResult::ConnectionError},
        {{origin + "/missing"}, HttpResult::ProtocolError},
        {{origin + "/large", std::nullopt, 4999}, HttpResult::ProtocolError},
    };
    for (const auto& [request, result] : cases)
        EXPECT_EQ(Finish(request).result, result) << request.url;
}

} // namespace
} // namespace engine
