/*
 * Tests the line-based text protocol, in which a request is a line of words and the replies carry
 * type prefixes and lengths. The fixture registers its own listener with the engine's event loop,
 * and clients accepted there collect input in their query buffer without any packet event. The
 * tests then call the parser and the reply builders by hand and read the result at the peer's end.
 */
#include "net/server/LineProtocol.h"

#include "net/ServerCore.h"
#include "net/server/Listeners.h"
#include "tests/net/server/HostFixture.h"

using testing::ElementsAre;

/// A host with a listener of its own, whose connections are line clients.
class LineProtocol : public NetFixture<TestHost> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.InitServer());
        // The accept handler runs inside the event loop, where a blocking listener could halt the
        // whole engine when no peer is waiting.
        anetNonBlock(nullptr, listener.get());
        ASSERT_TRUE(watchSocket(listener.get(), kAeReadable, acceptTcpHandler, nullptr));
    }

    // Waits until the connection is pending and then runs the loop, so the new client is already
    // in serverClients() on return.
    FileDescriptor connect()
    {
        FileDescriptor peer(anetTcpConnect(nullptr, "127.0.0.1", portOf(listener)));
        aeWait(listener.get(), kAeReadable, 10'000);
        EXPECT_GT(processEventsWhileBlocked(), 0);
        return peer;
    }

    const FileDescriptor listener = listenOnLoopback();
};

TEST_F(LineProtocol, SplitsRequestsAndClosesAfterAnsweringABadOne)
{
    const FileDescriptor peer = connect();
    serverClient* client = &serverClients().front();
    sendTo(peer, "set 'a b' c\r\n\r\nget \"open\n");
    ASSERT_TRUE(pumpUntil([&] { return !client->query.empty(); }));
    EXPECT_THAT(engine.events, ElementsAre()) << "a blank line is no HTTP here";

    EXPECT_THAT(processInlineBuffer(client).value(), ElementsAre("set", "a b", "c"));
    // A blank line gives an empty list, which differs from the missing value that a bad request
    // gives below.
    EXPECT_THAT(processInlineBuffer(client).value(), ElementsAre());
    // The line break inside the status becomes a blank, since it would otherwise end the reply
    // early.
    addReplyStatusFormat(client, "OK\n%d", 7);
    // Holds the place of the array header while its elements are still being added. The count
    // filled in later is 2: the double and the null string.
    std::string* count = addDeferredMultiBulkLength(client);
    addReplyDouble(client, 1.5);
    addReplyBulkCString(client, nullptr);
    setDeferredMultiBulkLength(count, 2);
    EXPECT_EQ(client->replyList.size(), 2u) << "the small replies share a chunk";
    // The open quote makes this fail and queues the error reply. What is added afterwards, the
    // number 1, no longer reaches the peer.
    EXPECT_FALSE(processInlineBuffer(client));
    addReplyLongLong(client, 1);
    EXPECT_EQ(receive(peer),
              "+OK 7\r\n*2\r\n$3\r\n1.5\r\n$-1\r\n-ERR Protocol error: unbalanced quotes in request\r\n");
}

TEST_F(LineProtocol, TellsAPeerThatThereIsNoRoom)
{
    engine.SetMaxClient(1);
    const FileDescriptor first = connect();
    // Here a refused peer is told the reason before it is closed.
    EXPECT_EQ(receive(connect()), "-ERR max number of clients reached\r\n");
    EXPECT_EQ(serverClients().size(), 1u);
}

TEST_F(LineProtocol, OutputCanBeCopiedToAnotherClientOrDroppedWithItsOwn)
{
    const FileDescriptor first = connect(), second = connect();
    const std::string large(20'000, 'x');
    // Nothing is pumped between this line and the freeing, so the reply is still queued when it is
    // copied. The first client's own copy is dropped with it, and its peer sees a close without
    // data.
    addReplyBulk(&serverClients().front(), large);
    copyClientOutputBuffer(&serverClients().back(), &serverClients().front());
    freeClientAsync(&serverClients().front());
    freeClientsInAsyncFreeQueue();

    EXPECT_EQ(receive(first), "");
    const std::string bulk = "$20000\r\n" + large + "\r\n";
    EXPECT_TRUE(receive(second, bulk.size()) == bulk);
}
