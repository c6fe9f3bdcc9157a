/*
 * Drives a client connection against a real loopback listener and checks which notifications it
 * gives, in which order, and which bytes cross the wire. The link writes each notification as text
 * into one list, and the tests wait for that list to reach a length while the engine is pumped.
 * The test plays the server by hand on the accepted socket. Engine time is moved by the tests, so
 * the reconnect delays can be checked from both sides.
 */
#include "net/BnetConnector.h"

#include "tests/net/NetFixture.h"

#include <filesystem>

using testing::ElementsAre;

namespace {

constexpr const char* kHost = "127.0.0.1";

class Link final : public icBnetConnector {
public:
    void OnConnect() override { note("connect"); }
    void OnDisconnect(int reason) override { note("disconnect " + std::to_string(reason)); }
    int OnProcessPacket(icBnetPacket* packet) override
    {
        note("packet " + std::to_string(packet->GetCmdType()));
        return 0;
    }

    std::vector<std::string> events;
    /// Each runs once, inside the notification of that name.
    std::map<std::string, std::function<void()>> reactions;

private:
    void note(const std::string& event)
    {
        events.push_back(event);
        // Taking the reaction out before it runs keeps it alive during the call and stops a nested
        // event of the same name from running it again.
        if (const auto reaction = reactions.extract(event))
            reaction.mapped()();
    }
};

class Connector : public NetFixture<> {
protected:
    Connector() { EXPECT_TRUE(engine.InitServer()); }

    // Counts everything in the list, so events from before the last clearing do not count.
    void awaitEvents(std::size_t count)
    {
        EXPECT_TRUE(pumpUntil([&] { return link.events.size() >= count; }));
    }

    FileDescriptor accept()
    {
        EXPECT_GT(aeWait(listener.get(), kAeReadable, 5000), 0);
        // Without this, accept would hang the test if the wait above had timed out.
        anetNonBlock(nullptr, listener.get());
        return FileDescriptor(anetTcpAccept(nullptr, listener.get(), nullptr, 0, nullptr));
    }

    FileDescriptor connect()
    {
        EXPECT_EQ(link.ConnectServer(kHost, port), 0);
        awaitEvents(1);
        // Emptying the list here lets the tests that use this helper count their events from zero.
        EXPECT_THAT(std::exchange(link.events, {}), ElementsAre("connect"));
        return accept();
    }

    void send(const std::string& bytes)
    {
        icBnetPacket packet;
        packet.Copy(bytes.data(), static_cast<int>(bytes.size()));
        link.Send(&packet, false);
    }

    void reconnectEvery(int milliseconds)
    {
        link.SetAutoReconnect(true);
        link.SetReconnectTime(milliseconds);
    }

    FileDescriptor listener = listenOnLoopback();
    // Read from the listener, so it must be declared after it. The number stays usable once a test
    // has closed the listener.
    const int port = portOf(listener);
    Link link;
};

auto openFileCount()
{
    // The iterator's own descriptor is counted too, so the figure is good only for comparing with
    // another call.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

} // namespace

TEST_F(Connector, SendsWhatWasQueuedWhileConnectingAndDeliversPacketsAcrossReads)
{
    // Before any connect there is nothing to queue for, so these bytes are refused and must not
    // precede "early" below.
    EXPECT_EQ(link.SendRawData("dropped", 7), -1);
    ASSERT_EQ(link.ConnectServer("localhost", port), 0);
    send(packetBytes(9, "early"));
    FileDescriptor peer = accept();
    EXPECT_EQ(receive(peer, 20), packetBytes(9, "early"));

    // The third packet is cut inside its 15-byte header; its other seven bytes come in a later
    // read.
    sendTo(peer, packetBytes(1) + packetBytes(2) + packetBytes(3).substr(0, 8));
    awaitEvents(3);
    sendTo(peer, packetBytes(3).substr(8));
    peer = FileDescriptor();
    awaitEvents(5);
    EXPECT_THAT(link.events, ElementsAre("connect", "packet 1", "packet 2", "packet 3", "disconnect 1"));
    EXPECT_FALSE(link.IsConnected());
}

TEST_F(Connector, OutputLargerThanTheSocketTakesArrivesWhole)
{
    const FileDescriptor peer = connect();
    std::string large(8 << 20, 'x');
    // The marks change from one to the next, so a piece that is lost, repeated or out of order
    // shows in the comparison.
    for (std::size_t i = 0; i < large.size(); i += 1009)
        large[i] = static_cast<char>(i);
    link.SendRawData(large.data(), large.size());
    EXPECT_TRUE(receive(peer, large.size()) == large);
}

TEST_F(Connector, RetriesARefusedConnectWithoutLeakingUntilTheServerIsThere)
{
    listener = FileDescriptor();
    const auto filesBefore = openFileCount();
    reconnectEvery(500);
    link.ConnectServer(kHost, port);
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        awaitEvents(attempt);
        // 400 of the 500 milliseconds pass without another attempt; the 100 at the end of the
        // round make it due.
        pass(400);
        EXPECT_EQ(link.events, std::vector<std::string>(attempt, "disconnect 2"));
        EXPECT_EQ(openFileCount(), filesBefore);
        if (attempt == 3)
            listener = listenOnLoopback(port);
        pass(100);
    }
    awaitEvents(4);
    // Four reconnect periods without a new event show that success ends the retries.
    pass(2000);
    EXPECT_EQ(link.events.size(), 4u);
    EXPECT_TRUE(link.IsConnected());
}

TEST_F(Connector, AConnectThatFailsAtOnceOnlyReturnsOne)
{
    const auto filesBefore = openFileCount();
    reconnectEvery(100);
    // The port is above 65535 and the next address is the broadcast address, so neither attempt
    // gets under way: no event comes, and no retry either.
    EXPECT_EQ(link.ConnectServer(kHost, 70000), 1);
    EXPECT_EQ(link.ConnectServer("255.255.255.255", port), 1);
    pass(500);
    EXPECT_THAT(link.events, ElementsAre());
    EXPECT_EQ(openFileCount(), filesBefore);
}

TEST_F(Connector, AParseErrorClosesAndTheNextConnectionStartsClean)
{
    reconnectEvery(500);
    const FileDescriptor first = connect();
    // The first two bytes are the length, 0x4E20 or 20,000, which is more than a packet may have.
    sendTo(first, "\x4E\x20 a length of twenty thousand");
    awaitEvents(1);
    pass(600);
    const FileDescriptor second = accept();
    sendTo(second, packetBytes(5));
    awaitEvents(3);
    EXPECT_THAT(link.events, ElementsAre("disconnect 0", "connect", "packet 5"));
}

TEST_F(Connector, ClosingFlushesAndNotifiesOnlyWhenConnected)
{
    const FileDescriptor peer = connect();
    send(packetBytes(7));
    // The queued packet goes out inside this call: the event is there before anything is pumped.
    link.CloseConnection();
    EXPECT_THAT(link.events, ElementsAre("disconnect 0"));
    EXPECT_EQ(receive(peer), packetBytes(7));

    link.ConnectServer(kHost, port);
    send(packetBytes(8));
    // This connect has not been completed by a pump, so closing drops it and its packet without a
    // notification.
    link.CloseConnection();
    pass(100);
    EXPECT_EQ(link.events.size(), 1u);
}

TEST_F(Connector, ClosingGivesUpOnAPeerThatDoesNotRead)
{
    const FileDescriptor peer = connect();
    const std::string large(32 << 20, 'x');
    // Far more than the socket buffers hold, so the flush cannot finish. Closing must still
    // return, and reports 1 instead of the 0 of a flushed close.
    link.SendRawData(large.data(), large.size());
    link.CloseConnection();
    EXPECT_THAT(link.events, ElementsAre("disconnect 1"));
}

TEST_F(Connector, ClosingFromOnConnectEndsTheEvent)
{
    link.reactions["connect"] = [&] { link.CloseConnection(); };
    link.ConnectServer(kHost, port);
    awaitEvents(2);
    pass(100);
    EXPECT_THAT(link.events, ElementsAre("connect", "disconnect 0"));
}

TEST_F(Connector, ConnectingAnewFromAPacketFinishesTheOldReadAndKeepsTheStreamsApart)
{
    const FileDescriptor first = connect();
    link.reactions["packet 1"] = [&] { link.ConnectServer(kHost, port); };
    // All of this may arrive in one read. Packet 2 is still delivered after packet 1 has asked for
    // the new connection, while the nine bytes of packet 3 must not run into the new stream.
    sendTo(first, packetBytes(1) + packetBytes(2) + packetBytes(3).substr(0, 9));
    awaitEvents(4);
    const FileDescriptor second = accept();
    sendTo(second, packetBytes(4));
    awaitEvents(5);
    EXPECT_THAT(link.events, ElementsAre("packet 1", "packet 2", "disconnect 0", "connect", "packet 4"));
    EXPECT_TRUE(link.IsConnected());
}

TEST_F(Connector, MayConnectAgainFromOnDisconnect)
{
    link.reactions["disconnect 1"] = [&] { link.ConnectServer(kHost, port); };
    // The returned descriptor is dropped at once, which closes the server's end and causes the
    // disconnect.
    connect();
    awaitEvents(2);
    EXPECT_THAT(link.events, ElementsAre("disconnect 1", "connect"));
}

TEST_F(Connector, TheBlockingFormsConnectAndWaitForAReply)
{
    ASSERT_EQ(link.Connect(kHost, port, 5000), 0);
    const FileDescriptor peer = accept();
    // Both packets are sent before the request: the blocking send takes the first as its reply,
    // and the second goes to the usual handler.
    sendTo(peer, packetBytes(2) + packetBytes(3));
    icBnetPacket request;
    request.BuildPackage(1, "");
    const auto reply = link.Send(&request, true);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->GetCmdType(), 2u);
    EXPECT_EQ(receive(peer, 15), packetBytes(1));
    EXPECT_THAT(link.events, ElementsAre("packet 3"));

    listener = FileDescriptor();
    EXPECT_EQ(link.Connect(kHost, port, 5000), 1);
}

TEST_F(Connector, MayOutliveTheEngine)
{
    const FileDescriptor peer = connect();
    // The link is still connected here; sending and closing must cope with the engine being gone,
    // and a new connect is refused.
    engine.OnShutDown();
    send(packetBytes(1));
    link.CloseConnection();
    EXPECT_EQ(link.ConnectServer(kHost, port), 1);
}
