/*
 * Sends requests to a small server on the local machine and checks the answers, the redirections
 * and the ways a transfer can fail. Most tests use the blocking `http::perform()`. Two use
 * `http::send()`, whose transfer runs in the background and whose callback comes with a later
 * frame, so they have to step the engine to see whether it is called.
 */
#include "engine/http/HttpClient.h"

#include "tests/engine/EngineFixture.h"
#include "tests/engine/LoopbackServer.h"

#include <thread>

using namespace std::chrono_literals;

namespace engine {
namespace {

class HttpClientTest : public EngineFixture {
protected:
    void redirect(const std::string& path, const std::string& target)
    {
        // The reply outlives this call, so the target is captured by value.
        server.handle(path, [target](const auto&) { return LoopbackServer::Reply{"", 302, target}; });
    }

    LoopbackServer server;
};

TEST_F(HttpClientTest, PostsBinaryDataAndAnswersLaterOnTheMainThread)
{
    server.handle("/echo", [](const auto& request) { return LoopbackServer::Reply{request.body}; });
    // Zero bytes and a line break would show up any handling of the body as text. It is 2,000,005
    // bytes long.
    const std::string body = std::string(2'000'000, '\0') + "\r\nend";
    std::optional<HttpResponse> answer;
    http::send({server.url("/echo"), HttpMethod::Post, {"Content-Type: image/jpeg"}, body},
               [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
                   EXPECT_EQ(std::this_thread::get_id(), mainThread);
                   answer = response;
               });
    // However fast the server is, the callback waits for a frame. step() first lets the transfer
    // finish and then delivers the answer.
    EXPECT_FALSE(answer);
    step();
    ASSERT_TRUE(answer && answer->succeeded());
    // Compared inside EXPECT_TRUE so that a failure does not print two megabytes.
    EXPECT_TRUE(answer->body == body);
    EXPECT_EQ(server.requests().at(0).method, "POST");
    EXPECT_EQ(server.requests().at(0).contentType, "image/jpeg");
}

TEST_F(HttpClientTest, FollowsARedirection)
{
    redirect("/old", "/new");
    server.serve("/new", "12345");
    // The body is exactly as long as the limit, which is still allowed.
    const HttpResponse response = http::perform({.url = server.url("/old"), .sizeLimit = 5});
    EXPECT_EQ(response.body, "12345");
    // The response names the address that answered in the end, not the one that was asked.
    EXPECT_EQ(response.url, server.url("/new"));
}

TEST_F(HttpClientTest, EveryFailureSaysWhyAndGivesNoPartialBody)
{
    writeFile("secret", "secret");
    const std::string localFile = "file://" + (folder() / "secret").string();
    redirect("/to-file", localFile);
    redirect("/loop", "/loop");
    server.serve("/large", std::string(100'000, 'x'));
    server.stall("/slow");
    // An empty address and a local file are refused at once, and a redirection can't lead to a
    // file either. The large body is a single byte over its limit, yet none of what had arrived
    // may be handed out.
    for (const HttpRequest& request : std::vector<HttpRequest>{{""},
                                                               {localFile},
                                                               {server.url("/to-file")},
                                                               {server.url("/loop")},
                                                               {LoopbackServer().url("/closed")},
                                                               {.url = server.url("/large"), .sizeLimit = 99'999},
                                                               {.url = server.url("/slow"), .timeout = 50ms}}) {
        const HttpResponse response = http::perform(request);
        EXPECT_FALSE(response.succeeded()) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
    const HttpResponse absent = http::perform({server.url("/absent")});
    EXPECT_FALSE(absent.succeeded());
    // The server did answer here, so the status is known even though the request counts as failed.
    EXPECT_EQ(absent.status, 404);
}

TEST_F(HttpClientTest, ShutdownAbandonsAStalledTransfer)
{
    server.stall("/slow");
    // With an hour's timeout the test can't pass by waiting. It ends soon only if stopping the
    // background work breaks off the transfer.
    http::send({.url = server.url("/slow"), .timeout = 1h}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Waits until the request has reached the server, so that the stop meets a transfer under way
    // and not one still in the queue.
    while (server.hits("/slow") == 0)
        std::this_thread::yield();
    background::stop();
    // A frame after the stop would run a callback that was still pending, and the callback fails
    // the test.
    step();
}

} // namespace
} // namespace engine
