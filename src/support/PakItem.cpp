#include "support/PakItem.h"

#include "support/Gzip.h"
#include "support/Huffman.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <numeric>

namespace {

using Bytes = std::span<std::uint8_t>;
using ByteTable = std::array<std::uint8_t, 256>;
using FreedBuffer = std::unique_ptr<unsigned char, decltype([](void* buffer) { std::free(buffer); })>;

constexpr std::uint8_t kMagic[] = {0x6B, 0x33};
/// Downloaded pictures pass through here too, so the size that an item claims is not to be trusted.
constexpr std::int32_t kMaxContentSize = 64 << 20;
/// Deflate spends at least two bits on a copy of 258 bytes, so no stream inflates to more than this times its size.
constexpr std::int64_t kMaxDeflateRatio = 1032;

// Stored items depend on this very shuffle.
constexpr ByteTable kEncodingTable = [] {
    ByteTable table{};
    std::iota(table.begin(), table.end(), 0);
    std::uint32_t state = 0x56454C4D;
    for (std::size_t i = table.size() - 1; i > 0; --i) {
        state = state * 1664525 + 1013904223;
        std::swap(table[i], table[(state >> 16) % i]);
    }
    return table;
}();

constexpr ByteTable kDecodingTable = [] {
    ByteTable table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[kEncodingTable[i]] = static_cast<std::uint8_t>(i);
    return table;
}();

PakMethod methodOf(const unsigned char* item)
{
    return static_cast<PakMethod>(item[3]);
}

Bytes payloadOf(unsigned char* item, std::int64_t length)
{
    return {item + kPakHeaderSize, item + length};
}

int scrambledCount(const unsigned char* item, std::int64_t payloadLength)
{
    const auto declared = static_cast<std::int16_t>(item[4] | item[5] << 8);
    return item[2] == 1 ? static_cast<int>(std::min<std::int64_t>(declared, payloadLength)) : 0;
}

unsigned char* bytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

bool decodeHuffman(Bytes payload, std::string& content)
{
    // A length that the payload's bits cannot hold would only be cleared and then fail.
    const std::int32_t length = Huff_DecodedLength(payload);
    if (length < 0 || length > kMaxContentSize || length > Huff_MaxDecodedLength(payload.size()))
        return false;
    content.resize(length);
    return Huff_Decompress(payload, {bytesOf(content), content.size()});
}

/// The most that a gzip payload may inflate to, which is also the most memory that the size claimed at its end takes.
std::size_t maxInflatedSize(Bytes payload)
{
    return static_cast<std::size_t>(std::min<std::int64_t>(kMaxContentSize, kMaxDeflateRatio * std::ssize(payload)));
}

bool isStored(PakMethod method)
{
    return method != PakMethod::Huffman && method != PakMethod::Gzip;
}

/// Unscrambles the item's payload in place, and gives it.
Bytes openItem(unsigned char* item, std::int64_t length)
{
    const Bytes payload = payloadOf(item, length);
    DecryptData(payload.data(), scrambledCount(item, std::ssize(payload)));
    return payload;
}

/// Decodes a Huffman or gzip payload. On failure the content is empty.
bool decode(PakMethod method, Bytes payload, std::string& content)
{
    const bool decoded = method == PakMethod::Gzip ? decodeZip(payload, maxInflatedSize(payload), content) == 0
                                                   : decodeHuffman(payload, content);
    if (!decoded)
        content = std::string();
    return decoded;
}

bool encode(PakMethod method, Bytes content, std::vector<std::uint8_t>& payload)
{
    // What the decoder would refuse is not worth packing.
    if (content.size() > kMaxContentSize)
        return false;
    if (method == PakMethod::Gzip)
        return encodeZip(content, payload);
    payload = Huff_Compress(content);
    return true;
}

/// Copies the bytes to a buffer of the C allocator, with a zero behind them for readers of text.
template <class Buffer>
bool handOver(const Buffer& bytes, unsigned char** out, std::int64_t* outLength)
{
    *out = static_cast<unsigned char*>(std::malloc(bytes.size() + 1));
    if (!*out)
        return false;
    *std::ranges::copy(bytes, *out).out = 0;
    *outLength = std::ssize(bytes);
    return true;
}

/// Points the output at the payload of a stored item, and clears it for any other.
bool passStored(unsigned char* item, std::int64_t length, unsigned char** out, std::int64_t* outLength)
{
    const bool stored = isStored(methodOf(item));
    *out = stored ? item + kPakHeaderSize : nullptr;
    *outLength = stored ? length - kPakHeaderSize : 0;
    return stored;
}

int substitute(unsigned char* buffer, int count, unsigned char (*map)(unsigned char))
{
    std::transform(buffer, buffer + std::max(count, 0), buffer, map);
    return count;
}

} // namespace

unsigned char MapEncryptByte(unsigned char byte)
{
    return kEncodingTable[byte];
}
unsigned char MapDecryptByte(unsigned char byte)
{
    return kDecodingTable[byte];
}
int EncryptData(unsigned char* buffer, int count)
{
    return substitute(buffer, count, MapEncryptByte);
}
int DecryptData(unsigned char* buffer, int count)
{
    return substitute(buffer, count, MapDecryptByte);
}

bool IsPakItem(const unsigned char* bytes, std::int64_t length)
{
    return bytes && length >= kPakHeaderSize && bytes[0] == kMagic[0] && bytes[1] == kMagic[1];
}

int PakItem_Decode(unsigned char* item, std::int64_t length, unsigned char** out, std::int64_t* outLength)
{
    const Bytes payload = openItem(item, length);
    if (passStored(item, length, out, outLength))
        return 0;
    // The C allocator's buffer costs a copy, which the game's own readers avoid through unpackResource.
    if (std::string content; decode(methodOf(item), payload, content))
        handOver(content, out, outLength);
    return 1;
}

int PakItem_Encode(unsigned char* item, std::int64_t length, unsigned char** out, std::int64_t* outLength)
{
    const bool stored = passStored(item, length, out, outLength);
    std::vector<std::uint8_t> payload;
    if (!stored && !(encode(methodOf(item), payloadOf(item, length), payload) && handOver(payload, out, outLength)))
        return -1;
    EncryptData(*out, scrambledCount(item, *outLength));
    return stored ? 0 : 1;
}

int GetPakData(unsigned char* bytes, std::int64_t length, unsigned char** content, std::int64_t* contentLength)
{
    *content = bytes;
    *contentLength = length;
    if (!IsPakItem(bytes, length))
        return kPakPlain;
    return PakItem_Decode(bytes, length, content, contentLength) == 1 ? kPakDecoded : kPakStored;
}

std::string unpackResource(std::string bytes)
{
    // The same steps as GetPakData's, with the content decoded straight into the string that is handed back.
    unsigned char* const item = bytesOf(bytes);
    if (!IsPakItem(item, std::ssize(bytes)))
        return bytes;
    const Bytes payload = openItem(item, std::ssize(bytes));
    if (isStored(methodOf(item))) {
        bytes.erase(0, kPakHeaderSize);
        return bytes;
    }
    std::string content;
    decode(methodOf(item), payload, content);
    return content;
}

std::string packResource(const std::string& content, PakMethod method, std::int16_t scrambledBytes)
{
    const std::string header{kMagic[0],
                             kMagic[1],
                             scrambledBytes > 0,
                             static_cast<char>(method),
                             static_cast<char>(scrambledBytes),
                             static_cast<char>(scrambledBytes >> 8)};
    std::string item = header + content;
    unsigned char* payload = nullptr;
    std::int64_t length = 0;
    const int result = PakItem_Encode(bytesOf(item), std::ssize(item), &payload, &length);
    if (result <= 0)
        return result == 0 ? item : std::string();
    const FreedBuffer encoded(payload);
    return header + std::string(payload, payload + length);
}
