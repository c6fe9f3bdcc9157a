/*
 * Rebuilds packets in a buffer that keeps partial bytes between calls. ParseOnePacket gathers the
 * header, takes the length from its first two bytes and then gathers the rest. Both stages ask for
 * a total counted from the packet's start, so a call with more data passes a finished stage and
 * resumes in the open one.
 */
#include "net/BnetPacketParser.h"

#include "net/NetLog.h"

#include <algorithm>
#include <cstring>

std::unique_ptr<icBnetPacketParser> icBnetPacketParser::CreateObject()
{
    return std::make_unique<icBnetCPacketParser>();
}

int icBnetCPacketParser::ParseOnePacket(const char* data, std::size_t size, icBnetPacket* out, std::size_t& pos)
{
    if (pos >= size || !gather(icPacketBase::kHeaderSize, data, size, pos))
        return kNeedMore;

    // The casts stop a byte of 128 or more from sign-extending; 0x01 0x02 gives 258.
    const int length = static_cast<unsigned char>(m_assembly[0]) << 8 | static_cast<unsigned char>(m_assembly[1]);
    if (length > kMaxLength) {
        netLog(kNetAlways, "parse state is REQ_ERROR ");
        reset();
        return kTooLong;
    }
    // A length that does not even cover the header yields the header alone.
    if (!gather(length + icPacketBase::kLengthFieldSize, data, size, pos))
        return kNeedMore;

    if (out)
        out->Copy(m_assembly.data(), static_cast<int>(m_gathered));
    reset();
    return kComplete;
}

bool icBnetCPacketParser::gather(std::size_t wanted, const char* data, std::size_t size, std::size_t& pos)
{
    if (m_gathered >= wanted)
        return true;
    const std::size_t count = std::min(wanted - m_gathered, size - pos);
    std::memcpy(&m_assembly[m_gathered], data + pos, count);
    m_gathered += count;
    pos += count;
    return m_gathered == wanted;
}
