/*
 * Tests WebSocket connections, which begin as an HTTP upgrade on the host's ordinary port. A
 * successful handshake turns the connection into a source of events, which go to the host or to
 * the callback of a matching route. The cases use a separate node client for a whole conversation
 * and hand-written frames for odd cuts and broken input, and the last one lets the handshake check
 * a request that the library itself has built.
 */
#include "net/server/BnetWsUtil.h"
#include "tests/net/server/HostFixture.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

using WebSocket = HostFixture;

// Written to be awkward but valid: mixed case in the Upgrade value, a list in Connection, and an
// empty protocol header. The key is the sample from the WebSocket standard, so the accept value
// expected below is the standard's too.
std::string upgradeRequest(const std::string& path = "/", int version = 13)
{
    return fmt::format(
        "GET {} HTTP/1.1\r\nUpgrade: WebSocket\r\nConnection: keep-alive, Upgrade\r\nSec-WebSocket-Protocol:\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: {}\r\n\r\n",
        path, version);
}

const std::string kAccepted = "HTTP/1.1 101 Switching Protocols\r\nConnection: Upgrade\r\nContent-Length: 0\r\n"
                              "Sec-Websocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\nUpgrade: websocket\r\n\r\n";

} // namespace

TEST_F(WebSocket, TalksToAnIndependentClient)
{
    EXPECT_EQ(run(fmt::format("node '{}/talk.mjs' {}", WEBSOCKET_CLIENT_DIR, port)), "done\n");
    // The program may end before the host has noticed the close, and the last event comes only
    // then.
    runUntil([] { return serverClients().empty(); });
    EXPECT_THAT(engine.events,
                ElementsAre("open", "message", "message", "message", "message", "pong", "close", "gone"));
}

TEST_F(WebSocket, ReadsFramesByteByByteAndBehindTheHandshake)
{
    // An empty text frame right behind the request: 0x81 is a final text frame, 0x80 a mask bit
    // with length zero, and "key!" the mask. The echo carries no mask.
    const FileDescriptor client = connectAndSend(upgradeRequest() + "\x81\x80key!");
    EXPECT_EQ(receive(client, kAccepted.size() + 2), kAccepted + "\x81\0"s);
    // An empty first fragment, a ping in between, and the masked "Hello" of the standard.
    for (const char byte : "\x01\0\x89\1p\x80\x85\x37\xfa\x21\x3d\x7f\x9f\x4d\x51\x58"s) {
        sendTo(client, {byte});
        pass(10);
    }
    // The ping is answered at once, so its three bytes come before the seven of the message, whose
    // fragments are still being joined.
    EXPECT_EQ(receive(client, 10), "\x8A\1p\x81\5Hello");
}

TEST_F(WebSocket, ABadFrameIsReportedAndClosesTheConnection)
{
    // The limit is shared by all connections of the process, so the end of the test has to set it
    // back.
    icBnetWsParser::setMaxPayloadLen(1000);
    // 0x03E8 is 1000, the limit itself. One such fragment is allowed, but the last case joins two
    // to 2000 bytes and fails.
    const std::string fragment = "\x7E\x03\xE8" + std::string(1000, 'x');
    // In order: a reserved bit, two reserved opcodes, a ping that is not final, a ping with an
    // extended length, a continuation of nothing, a new message inside an unfinished one, a length
    // of 1001, a huge 64-bit length, and the joined fragments.
    for (const std::string& bad :
         {"\xC1\0"s, "\x83\0"s, "\x8B\0"s, "\x09\0"s, "\x89\x7E"s, "\x80\0"s, "\x01\1a\x81\1b"s, "\x82\x7E\x03\xE9"s,
          "\x82\x7F" + std::string(8, '\xFF'), '\2' + fragment + '\0' + fragment}) {
        EXPECT_EQ(receiveUntilClosed(connectAndSend(upgradeRequest() + bad)), kAccepted);
        // Taking the events out leaves the list empty for the next round.
        EXPECT_THAT(std::exchange(engine.events, {}), ElementsAre("open", "error", "gone"));
    }
    icBnetWsParser::setMaxPayloadLen(10 << 20);
}

TEST_F(WebSocket, ARouteGetsItsEventsUnlessTheCheckOrTheHandshakeRefuses)
{
    const auto greet = [](const icBnetWsConnection* connection, WsEvent, const void* request) {
        connection->send(static_cast<const icBnetHttpRequest*>(request)->query, false);
        connection->shutDown();
    };
    // The check decides before the upgrade: status 200 lets it go on, and 401 is sent as a plain
    // HTTP answer.
    engine.GetHttpServer()->setWsCallback("/room", greet, [](const icBnetHttpRequest& request) {
        return icBnetHttpError{request.query.empty() ? 401 : 200, ""};
    });
    EXPECT_EQ(receiveUntilClosed(connectAndSend(upgradeRequest("/room?hi", 8))), kAccepted + "\x81\2hi");
    EXPECT_THAT(receiveUntilClosed(connectAndSend(upgradeRequest("/room"))), StartsWith("HTTP/1.1 401 "));
    // Version 8 was accepted above, while 12 is refused with the supported version in the body.
    EXPECT_THAT(receiveUntilClosed(connectAndSend(upgradeRequest("/", 12))),
                testing::AllOf(StartsWith("HTTP/1.1 426 "), EndsWith("\r\n\r\nSec-WebSocket-Version: 13")));
    // The route's callback took the opening, so the host hears just the end of that one
    // connection. The refused requests never became WebSocket connections.
    EXPECT_THAT(engine.events, ElementsAre("gone"));
}

TEST(WebSocketHandshake, AcceptsTheRequestThatItBuilds)
{
    icBnetHttpRequest request{.url = "wss://host/chat"};
    icBnetWsUtil::buildRequest(request);
    EXPECT_EQ(request.getHeaderValue("origin"), "https://host");
    icBnetHttpResponse response;
    EXPECT_EQ(icBnetWsUtil::handshake(request, response).statusCode, 200);
    EXPECT_THAT(response.dump(), testing::HasSubstr("Sec-Websocket-Protocol: chat\r\n"));
}
