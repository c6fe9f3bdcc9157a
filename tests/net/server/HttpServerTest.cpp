/*
 * Tests the HTTP side of the same host, which tells HTTP from binary packets on one port. Routes
 * are registered in the fixture's constructor, and requests come either from curl, run as a
 * separate program while the engine is pumped, or as raw bytes where the cut or the timing
 * matters. The last case renders messages as text and needs no connection.
 */
#include "tests/net/server/HostFixture.h"

using testing::StartsWith;

namespace {

// Answers with the method, the x-note header and the body, separated by blanks, then the
// parameters. A missing header leaves its place empty, which is why some expected texts have two
// blanks in a row.
void describe(const icBnetHttpConnection* connection, const icBnetHttpRequest* request)
{
    std::string text = fmt::format("{} {} {}", icBnetHttpUtil::methodStr(request->method),
                                   request->getHeaderValue("x-note"), request->body);
    for (const auto& [name, value] : request->params)
        text += fmt::format("[{}={}]", name, value);
    connection->send(kHttpOk, text);
}

class HttpServer : public HostFixture {
protected:
    HttpServer()
    {
        icBnetHttpServer& routes = *engine.GetHttpServer();
        routes.setHttpCallback("/echo", describe);
        // The check runs before the handler: a default error lets the request through, any other
        // status is sent as the answer. The mere presence of the key is enough, so "?key" passes
        // without a value.
        routes.setHttpCallback("/private", describe, [](const icBnetHttpRequest& request) {
            return request.params.contains("key") ? icBnetHttpError() : icBnetHttpError{403, "no key"};
        });
        routes.setHttpCallback("/large", [](const icBnetHttpConnection* connection, const icBnetHttpRequest*) {
            connection->send(kHttpOk, std::string(1 << 20, 'x'));
        });
    }

    // The -w option adds a blank and the status code after the body, so one string checks both.
    // The doubled braces are fmt's way to write single ones.
    std::string curl(const std::string& target, const std::string& options = "")
    {
        return run(fmt::format("curl -sS --noproxy '*' -w ' %{{http_code}}' {} 'http://127.0.0.1:{}{}'", options, port,
                               target));
    }
};

} // namespace

TEST_F(HttpServer, ServesCurl)
{
    // Header names match in any case, a repeated name keeps both values, and %41 is decoded to A.
    // The pair with two equals signs, c=2=3, is left out.
    EXPECT_EQ(curl("/echo?a=1&b&c=2=3&a=%41", "-H 'X-NOTE: hi'"), "GET hi [a=1][a=A][b=] 200");
    EXPECT_EQ(curl("/echo", "-d posted"), "POST  posted 200");
    EXPECT_EQ(curl("/echo", "-d chunks -H 'Transfer-Encoding: chunked'"), "POST  chunks 200");
    EXPECT_EQ(curl("/private"), "no key 403");
    EXPECT_EQ(curl("/private?key"), "GET  [key=] 200");
    EXPECT_EQ(curl("/Echo"), " 404");
    // Compared inside EXPECT_TRUE, so a mismatch does not print a megabyte of text.
    EXPECT_TRUE(curl("/large") == std::string(1 << 20, 'x').append(" 200"));
}

TEST_F(HttpServer, ASlowReaderGetsAllOfALargeResponse)
{
    const FileDescriptor client = connectAndSend("GET /large HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(pumpUntil([] { return !serverClients().empty(); }));
    // With a small send buffer the response cannot leave in one write. The host has to keep the
    // rest for the two seconds in which the client reads nothing.
    anetSetSendBuffer(nullptr, serverClients().front().socket.get(), 4096);
    pass(2000);
    EXPECT_GT(receiveUntilClosed(client).size(), std::size_t{1} << 20);
}

TEST_F(HttpServer, ServesOneRequestWhoseBodyMayComeLater)
{
    const FileDescriptor client = connectAndSend("PUT /echo HTTP/1.1\r\nContent-Length: 2\r\n\r\no");
    pass(500);
    // The k completes the two-byte body "ok". The request behind it gets no answer, since the
    // connection closes after one response.
    sendTo(client, "kGET /echo HTTP/1.1\r\n\r\n");
    EXPECT_EQ(receiveUntilClosed(client), "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\nPUT  ok");
}

TEST_F(HttpServer, RefusesGarbageAndAnOversizedBody)
{
    EXPECT_THAT(receiveUntilClosed(connectAndSend("garbage\r\n\r\n")), StartsWith("HTTP/1.1 400 Bad Request\r\n"));
    // One byte more than 10 MiB (10485760). The empty Expect header keeps curl from waiting for
    // permission before it sends the body.
    EXPECT_THAT(run(fmt::format("head -c 10485761 /dev/zero | curl -s --noproxy '*' -H Expect: -w ' %{{http_code}}' "
                                "--data-binary @- http://127.0.0.1:{}/echo",
                                port)),
                testing::EndsWith(" 413"));
}

TEST(HttpMessages, RenderAsText)
{
    // Stands in for the real time, which fixes the Date header.
    const support::VirtualClock clock;
    // The given length of 99 is replaced by the real one, 2, and a status without a known phrase
    // gets "Unknown Error".
    icBnetHttpResponse response(306, {{"content-length", "99"}}, "ok");
    response.enableDate();
    response.setContentType("text/plain");
    EXPECT_EQ(response.dump(), "HTTP/1.1 306 Unknown Error\r\nContent-Length: 2\r\nContent-Type: text/plain\r\n"
                               "Date: Mon, 01 Jun 2026 12:00:00 GMT\r\n\r\nok");

    // The url has no path, so "/" is put in front of the query, and the port stays in the Host
    // header.
    icBnetHttpRequest request{.url = "http://host:8080?q=1", .body = "abc", .method = icBnetHttpRequest::kPost};
    EXPECT_EQ(request.dump(), "POST /?q=1 HTTP/1.1\r\nContent-Length: 3\r\nHost: host:8080\r\n\r\nabc");

    EXPECT_EQ(icBnetHttpUtil::escape("a b/\xC3"), "a%20b%2F%C3");
    // A plus sign stays as it is, and so do escapes without two hex digits: "%4g" and the cut-off
    // "%4".
    EXPECT_EQ(icBnetHttpUtil::unescape("%7e+%4g%4"), "~+%4g%4");
    EXPECT_EQ(icBnetHttpUtil::normalizeHeader("CONTENT-type"), "Content-Type");
}
