/*
 * Times two costs of the network code: parsing a stream of small packets, and one turn of the
 * server's loop while two loopback connections carry nothing. Packets and sockets are made before
 * the timed loops, and a failed connection or a lost packet throws, so that it cannot pass for a
 * good figure.
 */
#include "bench/Measure.h"
#include "bench/Report.h"
#include "bench/Sections.h"
#include "net/Anet.h"
#include "net/BnetConnector.h"
#include "net/BnetPacketParser.h"
#include "net/BnetServer.h"
#include "net/FileDescriptor.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace bench {
namespace {

constexpr int kPackets = 1000;

/// Small packets, read in pieces of the size of a TCP segment.
void parseSmallPackets(benchmark::State& state)
{
    constexpr std::size_t kPieceSize = 1460;
    icBnetPacket packet;
    std::string stream;
    for (int i = 0; i < kPackets; ++i) {
        packet.BuildPackage(4356, "%d%d%s", i, i, "a player");
        stream.append(packet.data(), packet.size());
    }
    const auto parser = icBnetPacketParser::CreateObject();
    std::int64_t parsed = 0;
    for (auto _ : state) {
        for (std::size_t pos = 0; pos < stream.size();) {
            // The parser sees the stream only up to the next piece's edge: at pos 1450 the end is
            // 1460, which may cut a packet in two, and from pos 1460 it is 2920. The parser itself
            // moves pos, and the loop relies on that to end.
            const std::size_t end = std::min((pos / kPieceSize + 1) * kPieceSize, stream.size());
            parsed += parser->ParseOnePacket(stream.data(), end, &packet, pos) == icBnetPacketParser::kComplete;
        }
    }
    if (parsed != state.iterations() * kPackets)
        throw std::runtime_error("the parser has lost packets");
}

struct QuietLink final : icBnetConnector {
    void OnConnect() override {}
    void OnDisconnect(int) override {}
    int OnProcessPacket(icBnetPacket*) override { return 0; }
};

/// What the network costs in a frame while both links are up and silent.
void idlePump(benchmark::State& state)
{
    icBnetServer engine;
    engine.InitServer();
    // Port 0 lets the system choose a free one, which is read back below. The backlog of 2 has
    // room for both links, as nothing here accepts them.
    const FileDescriptor listener(anetTcpServer(nullptr, 0, "127.0.0.1", 2));
    int port = 0;
    anetSockName(listener.get(), nullptr, 0, &port);
    QuietLink hall, table;
    if (hall.Connect("127.0.0.1", port, 1000) != 0 || table.Connect("127.0.0.1", port, 1000) != 0)
        throw std::runtime_error("cannot connect on loopback");
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.RunServerWhileBlocked(1));
}

} // namespace

void measureNetwork()
{
    printNote(loopNote());
    // An iteration parses all 1000 packets: 0.5 ms would give 1000 * 1e-3 / 0.5 = 2 million a
    // second.
    printFigure("small packets parsed", kPackets * 1e-3 / timeIterations(parseSmallPackets), "M/s", atLeast(1));
    printFigure("idle pump with both links up", timeIterations(idlePump) * 1e3, "us", under(5));
}

} // namespace bench
