/*
 * Pins the packet's byte layout and how its reads and writes behave at their limits. A packet is a
 * 15-byte header followed by big-endian fields, and its first two bytes give the length of all
 * that follows them. Reads go through the fields in the order in which they were written.
 */
#include "net/BnetPacket.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Packet, AnEmptyPacketIsItsHeader)
{
    icBnetPacket packet;
    packet.BuildPackage(7, "%s", "left over from an earlier use");
    // Starting again must clear the body built above: the length 0x000d is 13, the header without
    // its own two length bytes.
    packet.Begin(1001, 0, 1, 1);
    packet.End();
    EXPECT_EQ(packet.toHexString(), "000d49430101000003e90000000000");
}

TEST(Packet, FieldsHaveTheirWireBytesAndReadBack)
{
    icBnetPacket sent;
    sent.Begin(4356);
    sent.WriteByte(0x9C);
    sent.WriteShort(-2);
    sent.WriteInt(-3);
    sent.WriteFloat(1.5f);
    sent.WriteInt64(-2);
    // Only the low 32 bits travel, followed by four zero bytes, so the field still takes eight.
    sent.WriteULong(0x1122334455667788);
    // A string's length includes its closing zero: 4 for "abc" and 1 for an empty one. Binary data
    // has no such zero.
    sent.WriteString("abc");
    sent.WriteString(std::string());
    sent.WriteBinary("\0\1", 2);
    sent.EndSeq(0x1FFFE);
    EXPECT_EQ(sent.toHexString(), "003b49430101000011040001fffe00"
                                  "9cfffefffffffd3fc00000fffffffffffffffe5566778800000000"
                                  "00000004616263000000000100000000020001");

    icBnetPacket packet;
    ASSERT_TRUE(packet.CopyPacket(&sent));
    EXPECT_EQ(packet.GetCmdType(), 4356u);
    // The header carries 0x0001FFFE, but reading gives its low 16 bits as a signed number.
    EXPECT_EQ(packet.GetSeq(), -2);
    EXPECT_EQ(packet.ReadByte(), 0x9C);
    EXPECT_EQ(packet.ReadShort(), 0xFFFE);
    EXPECT_EQ(packet.ReadInt(), -3);
    EXPECT_EQ(packet.ReadFloat(), 1.5f);
    EXPECT_EQ(packet.ReadInt64(), -2);
    EXPECT_EQ(packet.ReadULong(), 0x55667788u);
    char room[4];
    // A buffer without room for the closing zero is refused and the field stays unread, so the
    // next call can take it.
    EXPECT_FALSE(packet.ReadString(room, 3));
    EXPECT_TRUE(packet.ReadString(room, 4));
    EXPECT_STREQ(room, "abc");
    EXPECT_EQ(packet.ReadString(), "");
    EXPECT_EQ(packet.ReadBinary(room, 1), -1);
    EXPECT_EQ(packet.ReadBinary(room, 2), 2);
    EXPECT_EQ(packet.remaining(), 0);
}

TEST(Packet, AShortReadGivesItsDefaultAndConsumesNothing)
{
    icBnetPacket packet;
    packet.Begin(1);
    packet.WriteByte(7);
    EXPECT_EQ(packet.ReadShort(), 0xFFFF);
    EXPECT_EQ(packet.ReadInt(), -1);
    EXPECT_EQ(packet.ReadUInt(), 0u);
    EXPECT_EQ(packet.ReadInt64(), -1);
    EXPECT_EQ(packet.ReadULong(), 0u);
    EXPECT_TRUE(std::isnan(packet.ReadFloat()));
    EXPECT_EQ(packet.ReadString(), "");
    // The single byte is still there after all the failed reads above.
    EXPECT_EQ(packet.ReadByte(), 7);
    EXPECT_EQ(packet.ReadByte(), 255);
}

TEST(Packet, LengthsFromTheWireAreNotTrusted)
{
    // 5 is one more than the four bytes left. In each case the length is consumed and nothing
    // else, so the 42 is read next.
    for (const int length : {-1, -5, 5, INT32_MAX, INT32_MIN}) {
        icBnetPacket packet;
        packet.BuildPackage(1, "%d%d", length, 42);
        EXPECT_EQ(packet.ReadString(), "");
        EXPECT_EQ(packet.ReadInt(), 42) << length;
    }
}

TEST(Packet, RefusesWhatDoesNotFit)
{
    const std::string large(16385, 'x');
    icBnetPacket packet;
    packet.Begin(1);
    EXPECT_FALSE(packet.WriteBinary(large.data(), 16370));
    EXPECT_FALSE(packet.Copy(large.data(), 14));
    EXPECT_FALSE(packet.Copy(large.data(), 16385));
    // The refused binary write has left its four-byte length in the body.
    EXPECT_EQ(packet.GetContentLen(), 4);
    // 15 + 4 + 16,365 is 16,384, which fills the packet exactly; one more byte is refused.
    EXPECT_TRUE(packet.WriteBody(large.data(), 16365));
    EXPECT_FALSE(packet.InsertByte(0));
}

TEST(Packet, InsertingAndDeletingKeepTheLengthRight)
{
    icBnetPacket packet;
    packet.BuildPackage(1, "%h", 9);
    const std::string before = packet.toHexString();
    ASSERT_TRUE(packet.InsertInt(77));
    // 13 for the header, 2 for the short and 4 for the inserted number, which goes in front of the
    // short.
    EXPECT_EQ(packet.GetBodyLength(), 19);
    EXPECT_EQ(packet.ReadIntDel(), 77);
    EXPECT_EQ(packet.toHexString(), before);
    EXPECT_EQ(packet.ReadShort(), 9);
}
