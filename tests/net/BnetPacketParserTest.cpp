/*
 * Feeds byte streams to the packet parser in pieces and checks that the cuts do not change what
 * comes out. One parser lives through a whole stream, since it has to remember an unfinished
 * packet between pieces.
 */
#include "net/BnetPacketParser.h"

#include "tests/net/NetFixture.h"

using namespace std::string_literals;

namespace {

/// The packets of a stream that arrives in pieces of one size, with "error" for each refusal.
std::vector<std::string> parse(std::string_view stream, std::size_t pieceSize)
{
    const auto parser = icBnetPacketParser::CreateObject();
    std::vector<std::string> packets;
    icBnetPacket packet;
    for (std::size_t start = 0; start < stream.size(); start += pieceSize) {
        const std::string_view piece = stream.substr(start, pieceSize);
        // The parser itself moves the position on, and one piece may hold several packets, so the
        // loop runs until the piece is used up.
        for (std::size_t pos = 0; pos < piece.size();) {
            const int result = parser->ParseOnePacket(piece.data(), piece.size(), &packet, pos);
            if (result != icBnetPacketParser::kNeedMore)
                packets.push_back(result == icBnetPacketParser::kComplete ? bytesOf(packet) : "error");
        }
    }
    return packets;
}

} // namespace

TEST(PacketParser, GivesTheSamePacketsHoweverTheStreamIsCut)
{
    // The third packet is the largest accepted: 15 + 16,368 bytes, with a length field of 16,381.
    // The fourth claims a length of 5, less than the header's 13, and still counts as a bare
    // header of 15 bytes.
    const std::vector packets{packetBytes(1, "body"), packetBytes(2), packetBytes(3, std::string(16368, 'x')),
                              "\0\5shorter than."s, packetBytes(4, "z")};
    std::string stream;
    for (const std::string& packet : packets)
        stream += packet;
    for (const std::size_t pieceSize : {1, 2, 3, 7, 14, 15, 16, 19, 34, 1000, 16384, 99999})
        EXPECT_TRUE(parse(stream, pieceSize) == packets) << pieceSize;
}

TEST(PacketParser, RefusesAnOversizedLengthAndStartsAfresh)
{
    // 0x3FFE is 16,382, one above the largest length, and 0x8000 would be negative in a signed
    // short. The thirteen bytes that follow complete the header, which is dropped whole, so the
    // next packet starts in the right place.
    for (const std::string& length : {"\x3F\xFE"s, "\x80\0"s})
        EXPECT_THAT(parse(length + std::string(13, 'x') + packetBytes(1), 4),
                    testing::ElementsAre("error", packetBytes(1)));
}
