/*
 * Packs and unpacks resource items and feeds the reader damaged or misleading ones. An item is a
 * header that names the method and the count of scrambled bytes, followed by the payload. Content
 * must come back whole, and a payload that cannot be decoded must give nothing. Further tests
 * cover who frees the result, how large it may grow and how much memory it keeps.
 */
#include "support/PakItem.h"

#include "support/Gzip.h"
#include "support/StringUtil.h"

#include <gtest/gtest.h>

#include <random>

using namespace std::string_literals;

namespace {

// The size is also the seed, so equal sizes give equal streams. A small `alphabet` makes the
// content compressible, while the full 256 leaves nothing to gain.
std::string noise(std::size_t size, unsigned alphabet = 256)
{
    std::mt19937 random(static_cast<unsigned>(size));
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() % alphabet);
    return bytes;
}

// The fourth byte chooses the decoder, 1 for Huffman and 2 for gzip. The `s` suffix keeps the zero
// bytes, at which a plain literal would end.
const std::string kHuffmanHeader = "k3\0\1\0\0"s;
const std::string kGzipHeader = "k3\0\2\0\0"s;

} // namespace

TEST(PakItem, EveryMethodRoundTripsTinyLargeAndIncompressibleContent)
{
    for (const std::string& content : {""s, "x"s, "xy"s, noise(5000, 3), noise(200'000), std::string(300'000, 'a')}) {
        for (const PakMethod method : {PakMethod::Stored, PakMethod::Huffman, PakMethod::Gzip}) {
            // A count of 30,000 is longer than the small contents, so scrambling has to stop where
            // the payload ends.
            for (const std::int16_t scrambled : {0, 30'000}) {
                const std::string item = packResource(content, method, scrambled);
                ASSERT_TRUE(item.starts_with("k3"));
                EXPECT_TRUE(unpackResource(item) == content) << content.size() << " bytes, method " << int(method);
            }
        }
    }
    const std::string large = noise(3'000'000);
    EXPECT_TRUE(unpackResource(packResource(large, PakMethod::Gzip)) == large);
}

TEST(PakItem, HuffmanPayloadsHaveTheirFixedBytesAndShrinkSkewedContent)
{
    // First comes the size in four bytes, lowest first. Bits then fill each byte from the lowest
    // up: "A" as its 8 bits, highest first, gives 82, and a single 1 repeats it. In "ABA" a 0
    // announces the new byte "B", its 8 bits follow, and a 1 stands for "A" again.
    EXPECT_EQ(StringUtil::hex(packResource("AA", PakMethod::Huffman).substr(kPakHeaderSize)), "020000008201");
    EXPECT_EQ(StringUtil::hex(packResource("ABA", PakMethod::Huffman).substr(kPakHeaderSize)), "03000000828402");
    // The limit allows about 2.1 bits for each of the 8000 bytes, which take just three values.
    EXPECT_LT(packResource(noise(8000, 3), PakMethod::Huffman).size(), 2100u);
}

TEST(PakItem, ScramblingTouchesOnlyTheLeadingBytes)
{
    const std::string payload = packResource("secret plain", PakMethod::Stored, 6).substr(kPakHeaderSize);
    EXPECT_NE(payload.substr(0, 6), "secret");
    EXPECT_EQ(payload.substr(6), " plain");
}

TEST(PakItem, TellsTheCallerWhoOwnsTheContent)
{
    // The first file is one byte short of a header, so it comes back whole as plain content.
    const struct {
        std::string file;
        int result;
        std::string content;
    } cases[] = {
        {"k3\0\0\0"s, kPakPlain, "k3\0\0\0"s},
        {"k3\2\3\4\0body"s, kPakStored, "body"},
        {"k3\1\0\xFF\xFF"
         "body"s,
         kPakStored, "body"},
        {kHuffmanHeader + "\2\0\0\0\x82\1"s, kPakDecoded, "AA"},
        // After its first byte, a payload holds at most a byte for each bit: the one-bit code of a repeat.
        {kHuffmanHeader + "\x09\0\0\0\x82\xFF"s, kPakDecoded, std::string(9, 'A')},
        {kHuffmanHeader + "\x0A\0\0\0\x82\xFF"s, kPakDecoded, ""},
        // What cannot be decoded has no content.
        {kHuffmanHeader, kPakDecoded, ""},
        {kHuffmanHeader + "\xFF\xFF\xFF\xFF", kPakDecoded, ""},
        {kHuffmanHeader + "\xFF\xFF\xFF\x7F\x82", kPakDecoded, ""},
        {kHuffmanHeader + "\x40\0\0\0\x82"s, kPakDecoded, ""},
        {kGzipHeader + "not gzip", kPakDecoded, ""},
        {packResource(noise(999), PakMethod::Gzip).substr(0, 500), kPakDecoded, ""},
    };
    // Each case is copied because GetPakData takes a pointer to writable bytes.
    for (auto [file, result, expected] : cases) {
        unsigned char* content = nullptr;
        // Starting at -1 exposes a call that fails without setting the length.
        std::int64_t length = -1;
        EXPECT_EQ(GetPakData(reinterpret_cast<unsigned char*>(file.data()), std::ssize(file), &content, &length),
                  result);
        EXPECT_EQ(std::string(content, content + length), expected) << StringUtil::hex(file);
        // Decoded content is a separate allocation that the caller must free. For the other
        // results there is nothing to free.
        if (result == kPakDecoded)
            std::free(content);
    }
}

TEST(PakItem, RefusesAStreamThatInflatesBeyond64MiB)
{
    std::vector<std::uint8_t> bomb;
    // One byte over the limit, and all zeros, so the packed stream stays small.
    ASSERT_TRUE(encodeZip(std::vector<std::uint8_t>((64 << 20) + 1), bomb));
    EXPECT_TRUE(unpackResource(kGzipHeader + std::string(bomb.begin(), bomb.end())).empty());
}

TEST(PakItem, OnlyTheFirstGzipMemberIsReadWhateverTheBytesAfterItClaim)
{
    // What follows the first member takes the place of the size that the stream claims at its end.
    const std::string content = noise(150'000, 16);
    const std::string first = packResource(content, PakMethod::Gzip);
    const std::string second = packResource("short", PakMethod::Gzip).substr(kPakHeaderSize);
    // A gzip stream ends with its content size in four bytes, lowest first. Read from the end of
    // the item, these claim 5 bytes, nearly 4 GiB and 48 MiB, while the content has 150,000.
    for (const std::string& after : {second, "\xFF\xFF\xFF\xFF"s, "\0\0\0\3"s})
        EXPECT_TRUE(unpackResource(first + after) == content) << StringUtil::hex(after);
}

TEST(PakItem, ASmallStreamThatClaimsTheMostKeepsNoMoreMemoryThanItsContent)
{
    // The bytes after the member claim 64 MiB less one, and are enough of them for the claim to be believed at first.
    const std::string member = packResource("ten bytes.", PakMethod::Gzip);
    const std::string claim = "\xFF\xFF\xFF\x03"s;
    // Deflate can expand about 1032 times, so 70,000 bytes could hold some 72 million, more than
    // the 67,108,863 claimed.
    const std::string item = member + std::string(70'000, '\0') + claim;
    const std::string content = unpackResource(item);
    EXPECT_EQ(content, "ten bytes.");
    // The comparison looks at the capacity, because a buffer reserved for the claim would stay
    // large behind a short string.
    EXPECT_LT(content.capacity(), 1024u);
}

TEST(PakItem, RandomHuffmanStreamsDecodeWholeOrNotAtAll)
{
    for (std::size_t size = 1; size < 3000; size += 37) {
        // The four bytes after the header claim 1024 bytes of content. Random bits may run out
        // early, and a partial result would then show up as some other size.
        const std::size_t decoded = unpackResource(kHuffmanHeader + "\0\4\0\0"s + noise(size)).size();
        EXPECT_TRUE(decoded == 0 || decoded == 1024);
    }
}
