/*
 * Reads and builds length-prefixed frames. Both number readers preset their field to all ones, and
 * ReadPacket leaves it untouched on failure, which gives their result for missing bytes;
 * ReadPacketLen narrows that to 16 signed bits.
 */
#include "net/FrameBytes.h"

#include <arpa/inet.h>

#include <cstdint>

int ReadPacket(std::string_view bytes, std::size_t offset, void* destination, std::size_t count)
{
    // Subtracting after the first test cannot wrap, while offset + count could.
    if (offset > bytes.size() || count > bytes.size() - offset)
        return 1;
    bytes.copy(static_cast<char*>(destination), count, offset);
    return 0;
}

int ReadHost_SHORT(std::string_view bytes, std::size_t offset)
{
    std::uint16_t field = UINT16_MAX;
    ReadPacket(bytes, offset, &field, sizeof field);
    return ntohs(field);
}

int ReadHost_INT(std::string_view bytes, std::size_t offset)
{
    std::uint32_t field = UINT32_MAX;
    ReadPacket(bytes, offset, &field, sizeof field);
    return static_cast<int>(ntohl(field));
}

int ReadPacketLen(std::string_view bytes)
{
    return static_cast<std::int16_t>(ReadHost_SHORT(bytes, 0));
}

int GetPacketLen(int field)
{
    return (field & 0xFF) << 8 | (field >> 8 & 0xFF);
}

std::string WriteSdsPacketLen(std::string bytes, int length)
{
    // Length 258 appends 1 and then 2, as the cast keeps the low eight bits.
    bytes += static_cast<char>(length >> 8);
    bytes += static_cast<char>(length);
    return bytes;
}

std::string WriteSdsPacket(std::string bytes, std::string_view content)
{
    bytes = WriteSdsPacketLen(std::move(bytes), static_cast<int>(content.size()));
    bytes += content;
    return bytes;
}
