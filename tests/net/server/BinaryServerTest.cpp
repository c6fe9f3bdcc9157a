/*
 * Sends raw bytes to an echoing host over loopback and compares both what comes back and which
 * events the host saw. It covers how length-prefixed frames are cut from the stream, which input
 * ends a connection, and the limits on idle time, clients, input and unread output. The clock is
 * virtual: pass() and receiveUntilClosed() move it, while receive() leaves it still, so the timed
 * cases control exactly when a limit is reached.
 */
#include "net/ServerState.h"
#include "tests/net/server/HostFixture.h"

#include <filesystem>

using namespace std::string_literals;
using testing::ElementsAre;

using BinaryServer = HostFixture;

TEST_F(BinaryServer, DeliversFramesInOrderHoweverTheyAreCutAndClosesOnTheHostsWord)
{
    const std::string large = packetBytes(2, std::string(16000, 'x'));
    // The zero length between two frames is skipped without an event. The packet behind the quit
    // command is neither reported nor echoed, as the connection is closing by then.
    const std::string stream = packetBytes(1) + "\0\0"s + large + large + packetBytes(TestHost::kQuit) + packetBytes(3);
    const FileDescriptor client = connectAndSend(stream.substr(0, 1));
    pass(50);
    // Not even the connect event has come: one byte is too few for the host to announce the
    // client.
    EXPECT_THAT(engine.events, ElementsAre());
    sendTo(client, stream.substr(1));

    EXPECT_TRUE(receiveUntilClosed(client) == packetBytes(1) + large + large + packetBytes(TestHost::kQuit));
    EXPECT_THAT(engine.events,
                ElementsAre("connect 127.", "packet 1", "packet 2", "packet 2", "packet 99", "disconnect"));
}

TEST_F(BinaryServer, ABadFrameCostsOnlyItsOwnConnection)
{
    const FileDescriptor bystander = connectAndSend(packetBytes(1));
    // Nine bytes of a 15-byte packet leave this client waiting in the middle of a frame. It has to
    // survive the bad frames of the others.
    const FileDescriptor halfOpen = connectAndSend(packetBytes(2).substr(0, 9));
    // These open with a zero length, two negative lengths, a length too short for a packet, and
    // 0x4E20, which announces 20000 bytes.
    for (const std::string& bad :
         {"\0\0"s, "\xFF\xFFgarbage"s, "\x80\0"s, "\0\3abc"s, "\x4E\x20"s + std::string(20000, 'x')})
        EXPECT_EQ(receiveUntilClosed(connectAndSend(bad)), "");
    // The good packet in front of the bad length is still answered before the connection closes.
    EXPECT_EQ(receiveUntilClosed(connectAndSend(packetBytes(3) + "\x80\0x"s)), packetBytes(3));

    sendTo(bystander, packetBytes(4));
    EXPECT_EQ(receive(bystander, 30), packetBytes(1) + packetBytes(4));
    // Packets 1, 3 and 4 were delivered, while the unfinished packet 2 never was.
    EXPECT_EQ(
        std::ranges::count_if(engine.events, [](const std::string& event) { return event.starts_with("packet"); }), 3);
    EXPECT_EQ(serverClients().size(), 2u);
}

TEST_F(BinaryServer, AnswersThePolicyRequestAndStaysOpen)
{
    const FileDescriptor client = connectAndSend("<policy-file-request/>\0"s);
    // The count is the full length of the reply. Were any of it left unread, it would lead the 15
    // bytes received below.
    EXPECT_THAT(receive(client, 88), testing::EndsWith("</cross-domain-policy>"));
    sendTo(client, packetBytes(1));
    EXPECT_EQ(receive(client, 15), packetBytes(1));
}

TEST_F(BinaryServer, ProbesASilentPeerAndClosesItUnlessItAnswers)
{
    engine.SetMaxIdleTime(30);
    const FileDescriptor silent = connectAndSend(packetBytes(1)), alive = connectAndSend(packetBytes(1));
    receive(silent, 15);
    receive(alive, 15);
    // Stops 100 ms short of the 30 seconds, where nothing may have been sent yet. The 200 ms after
    // it cross the limit and bring the probe, a packet with command 0.
    pass(29'900);
    EXPECT_EQ(aeWait(silent.get(), kAeReadable, 0), 0);
    pass(200);
    EXPECT_EQ(receive(silent, 15), packetBytes(0));

    sendTo(alive, packetBytes(2));
    // A lone byte is no whole frame and does not count as an answer. The silent peer is closed
    // about 12 seconds after the probe, between the next two steps.
    sendTo(silent, "\0"s);
    pass(11'800);
    EXPECT_EQ(serverClients().size(), 2u);
    pass(400);
    EXPECT_EQ(receive(silent), "");
    EXPECT_EQ(serverClients().size(), 1u);
}

TEST_F(BinaryServer, AClosingPeerThatDoesNotReadHoldsUpNoOtherAndIsGivenUp)
{
    const FileDescriptor stalled = connectAndSend(packetBytes(1));
    receive(stalled, 15);
    // 32 MiB is more than the socket takes while the peer does not read, so the close has to wait
    // for output. The omem figure below is 33554432 bytes of text plus 32 for the one list entry.
    addReplyStringBnet(&serverClients().front(), std::string(32 << 20, 'x'));
    freeClientAsync(&serverClients().front());

    EXPECT_EQ(receiveUntilClosed(connectAndSend(packetBytes(TestHost::kQuit))), packetBytes(TestHost::kQuit));
    EXPECT_THAT(getAllClientsInfoString(), testing::ContainsRegex("flags=A .* obl=0 oll=1 omem=33554464 events=rw\n$"));
    pass(90'000);
    EXPECT_EQ(serverClients().size(), 0u);
}

TEST_F(BinaryServer, RefusesClientsBeyondTheMaximum)
{
    engine.SetMaxClient(1);
    const FileDescriptor first = connectAndSend(packetBytes(1));
    EXPECT_EQ(receiveUntilClosed(connectAndSend("")), "");
    EXPECT_EQ(receive(first, 15), packetBytes(1));
}

TEST_F(BinaryServer, DropsAPeerWhoseInputOutgrowsTheLimit)
{
    // The 101 bytes sent are one over this limit and still an unfinished frame, so no echo comes
    // before the close.
    serverState().config.queryBufferLimit = 100;
    const std::string packet = packetBytes(1, std::string(200, 'x'));
    EXPECT_EQ(receiveUntilClosed(connectAndSend(packet.substr(0, 101))), "");
}

using Listening = NetFixture<TestHost>;

TEST_F(Listening, FailsOnAPortInUseAndServesAUnixSocket)
{
    // Holds its port for the whole test, so the first start fails. The same engine must then be
    // able to start again with other settings.
    const FileDescriptor taken = listenOnLoopback();
    engine.AddBindAddr("127.0.0.1");
    engine.SetListenPort(portOf(taken));
    EXPECT_FALSE(engine.InitServer());

    const std::string path = fmt::format("{}velmora-{}.socket", testing::TempDir(), getpid());
    engine.SetListenPort(0);
    engine.SetUnixSocket(path.c_str());
    engine.SetUnixSocketPerm("600");
    // This second setting has no effect: the socket file below still has 0600.
    engine.SetUnixSocketPerm("755");
    ASSERT_TRUE(engine.InitServer());
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms{0600});
    const FileDescriptor client(anetUnixConnect(nullptr, path.c_str()));
    sendTo(client, packetBytes(1));
    EXPECT_EQ(receive(client, 15), packetBytes(1));
    // Removes the socket file. The fixture's destructor calls it again, so shutting down twice has
    // to work.
    engine.OnShutDown();
    EXPECT_FALSE(std::filesystem::exists(path));
}
