/*
 * Checks the helpers under the network engine: glob matching and number text, the linked list, the
 * socket wrappers, and the reading and writing of length-prefixed frames. Most cases feed in edge
 * values and compare the exact result, since these functions report trouble through return values
 * and out parameters. The socket case opens real loopback sockets, while the others work on memory
 * and text alone.
 */
#include "net/FrameBytes.h"
#include "net/List.h"
#include "net/NetText.h"
#include "net/SocketContext.h"
#include "tests/net/NetFixture.h"

#include <cmath>
#include <filesystem>

using namespace std::string_literals;

TEST(NetText, GlobPatterns)
{
    // The first pattern has its range written backwards and still matches: a, then * takes "xx",
    // b, ? takes z, and [c-a] takes the last b. The last pattern has many stars and no b to find,
    // so a matcher that retried every way of sharing out the letters would seem to hang.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"a*b?[c-a]", "axxbzb", true},
        {"a*b?[^a-c]", "axxbzb", false},
        {"**", "", true},
        {"?", "", false},
        {"*ab", "aab", true},
        {"a\\*", "a*", true},
        {"a\\*", "ab", false},
        {"[\\]]x", "]x", true},
        {"A", "a", false},
        {"*a*a*a*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false}};
    for (const auto& [pattern, text, matches] : cases)
        EXPECT_EQ(stringmatch(pattern, text, false), matches) << pattern << " on " << text;
    EXPECT_TRUE(stringmatch("[A-C]x", "bX", true));
}

TEST(NetText, ReadsNumbersStrictly)
{
    // Starts as true, so the later check proves that a successful call clears it.
    bool error = true;
    // A KB is 1024 and a bare k is 1000, so the sum is 1024 + 2000 = 3024.
    EXPECT_EQ(memtoll("1KB", &error) + memtoll("2k", &error), 3024);
    EXPECT_FALSE(error);
    for (const char* text : {"1x", "k", "9223372036854775807gb"})
        EXPECT_TRUE(memtoll(text, &error) == 0 && error) << text;

    long long value = 0;
    // Only the form in which the number would be written back is accepted, so leading zeros, signs
    // such as "+5" or "-0", and blanks are refused. The last text is one above the largest 64-bit
    // value.
    for (const std::string text : {"007", "+5", " 5", "-0", "", "5x", "9223372036854775808"})
        EXPECT_FALSE(string2ll(text.data(), text.size(), &value)) << text;
    EXPECT_TRUE(string2ll("-9223372036854775808", 20, &value));
    EXPECT_EQ(value, INT64_MIN);
}

TEST(NetText, WritesNumbers)
{
    char text[32];
    // INT64_MIN takes 20 characters, sign included, and one more for the terminator: a buffer of
    // 20 gives 0, one of 21 gives the length 20.
    EXPECT_EQ(ll2string(text, 20, INT64_MIN), 0);
    EXPECT_EQ(ll2string(text, 21, INT64_MIN), 20);
    for (const auto& [value, expected] :
         {std::pair{1.5, "1.5"}, {3.0, "3"}, {-0.0, "-0"}, {-HUGE_VAL, "-inf"}, {4e15, "4000000000000000"}}) {
        d2string(text, sizeof text, value);
        EXPECT_STREQ(text, expected);
    }
    EXPECT_EQ(bytesToHuman(1023) + bytesToHuman(1536) + bytesToHuman(1 << 20), "1023B1.50K1.00M");
}

TEST(NetText, ResolvesAPathAgainstTheCurrentDirectory)
{
    EXPECT_EQ(getAbsolutePath(" /a/b\n"), "/a/b");
    // The ".." takes away the last part of the current directory, so the expected path is built
    // from its parent.
    EXPECT_EQ(getAbsolutePath("../x"), (std::filesystem::current_path().parent_path() / "x").string());
}

TEST(List, KeepsItsLinksThroughEveryChange)
{
    char letters[] = "abcd";
    LinkedList* list = listCreate();
    // The order grows as c, then ac, abc and abcd. Rotating moves the tail to the head, which
    // leaves a single node as it is and turns abcd into dabc.
    listAddNodeTail(list, &letters[2]);
    listRotate(list);
    listAddNodeHead(list, &letters[0]);
    listInsertNode(list, list->tail, &letters[1], false);
    listInsertNode(list, list->tail, &letters[3], true);
    listRotate(list);
    LinkedList* twin = listDup(list);
    // The copy is made before this removal, so the twin keeps dabc while the list becomes dab,
    // which reads "bad" from the tail.
    listDelNode(list, listSearchKey(list, &letters[2]));

    const auto spell = [](const LinkedList* which, ListDirection direction) {
        std::string word;
        for (listIter iterator = listGetIterator(which, direction); const listNode* node = listNext(&iterator);)
            word += *static_cast<char*>(node->value);
        return word;
    };
    EXPECT_EQ(spell(list, ListDirection::FromTail), "bad");
    EXPECT_EQ(spell(twin, ListDirection::FromHead), "dabc");
    // Negative indexes count from the tail, where -1 is the last node. In dab both -2 and 1 are
    // the a, and 3 is past the end.
    EXPECT_EQ(listIndex(list, -2), listIndex(list, 1));
    EXPECT_EQ(listIndex(list, 3), nullptr);
    listRelease(list);
    listRelease(twin);
}

TEST(Anet, ConnectsAndSaysWhyItCannot)
{
    char error[kAnetErrorSize], ip[kAnetAddressSize];
    const FileDescriptor listener = listenOnLoopback();
    EXPECT_EQ(anetTcpServer(error, portOf(listener), "127.0.0.1", 1), -1);
    EXPECT_THAT(error, testing::StartsWith("bind: "));
    // Only numeric addresses resolve here, so a host name fails without a lookup.
    EXPECT_EQ(anetResolveIP(error, "localhost", ip, sizeof ip), -1);
    // A listening socket has no peer. The call fails but still leaves "?" in the buffer, so a
    // caller can print it.
    EXPECT_EQ(anetPeerToString(listener.get(), ip, sizeof ip, nullptr), -1);
    EXPECT_STREQ(ip, "?");

    // The source address comes from a range reserved for documentation, which this machine is not
    // expected to own. Binding to it fails, and the best-effort variant then connects without it.
    const FileDescriptor client(
        anetTcpNonBlockBestEffortBindConnect(error, "127.0.0.1", portOf(listener), "192.0.2.1"));
    ASSERT_TRUE(client);
    EXPECT_EQ(anetKeepAlive(error, client.get(), 30), 0);
    int port = 0;
    const FileDescriptor accepted(anetTcpAccept(error, listener.get(), ip, sizeof ip, &port));
    EXPECT_STREQ(ip, "127.0.0.1");
    EXPECT_EQ(port, portOf(client));
}

TEST(FrameBytes, AreBigEndianAndReadAsAllOnesPastTheEnd)
{
    // The first call appends a two-byte length and the text, the second a bare two-byte number,
    // giving six bytes. At offset 5 one byte is left, too few for a short, so the result is all
    // ones.
    const std::string bytes = WriteSdsPacketLen(WriteSdsPacket("", "ab"), 0x8001);
    EXPECT_EQ(bytes, "\0\2ab\x80\1"s);
    EXPECT_EQ(ReadHost_SHORT(bytes, 4), 0x8001);
    EXPECT_EQ(ReadHost_SHORT(bytes, 5), 0xFFFF);
    EXPECT_EQ(ReadHost_INT(bytes, 2), 0x61628001);
    EXPECT_EQ(ReadHost_INT(bytes, 7), -1);
    // The same 0x8001 read as a packet length is signed, so its top bit makes it negative.
    EXPECT_LT(ReadPacketLen(bytes.substr(4)), 0);
    EXPECT_EQ(GetPacketLen(0x0D00), 13);
}

TEST(ReplyReader, TakesOneWholeFrameAtATime)
{
    // One whole frame is followed by one that promises three bytes and has one. The first call
    // hands over the frame with its prefix. The second returns 0 with an emptied reply, which
    // means "wait for more", while a length of zero is an error.
    std::string input = "\0\2ab\0\3c"s, reply;
    EXPECT_EQ(netLinkReaderGetReply(&input, &reply), 0);
    EXPECT_EQ(reply, "\0\2ab"s);
    EXPECT_EQ(netLinkReaderGetReply(&input, &reply), 0);
    EXPECT_EQ(reply, "");
    input = "\0\0"s;
    EXPECT_EQ(netLinkReaderGetReply(&input, &reply), -1);
}
