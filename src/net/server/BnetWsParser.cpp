/*
 * Decodes WebSocket frames one part at a time and encodes outgoing ones. onRead fills m_buffer up
 * to m_partSize and calls takePart, whose handlers choose the next part through expect: Start,
 * ExtendedLength if needed, Key, Payload, then Start again. Control frames are acted on at once,
 * while data frames collect in m_message until the final one. A handler that returns false ends
 * the parsing for good, and Error is reported once.
 */
#include "net/server/BnetWsParser.h"

#include <algorithm>

namespace {

constexpr unsigned kFinalBit = 0x80, kReservedBits = 0x70, kOpcodeBits = 0x0F;
constexpr unsigned kMaskBit = 0x80, kLengthBits = 0x7F;
/// These two short lengths announce an extended one.
constexpr unsigned kLength16 = 126, kLength64 = 127;
constexpr std::size_t kStartSize = 2, kKeySize = 4;
constexpr int kCloseDelayMs = 500;

bool isControl(icBnetWsParser::Opcode opcode)
{
    // Opcodes 11 to 15 count as control frames too, and takeControlFrame refuses them.
    return opcode >= icBnetWsParser::Opcode::Close;
}

} // namespace

int icBnetWsParser::onRead(std::string_view bytes)
{
    // The loop does not stop on empty input, because parts of size 0 must still be taken. An
    // unmasked ping of length 0 passes through Key and Payload without another byte, and only the
    // next Start returns to wait.
    while (!m_failed) {
        const std::size_t count = std::min(m_partSize - m_buffer.size(), bytes.size());
        m_buffer += bytes.substr(0, count);
        bytes.remove_prefix(count);
        if (m_buffer.size() < m_partSize)
            return 0;
        m_failed = !takePart();
        if (m_failed)
            handleWsPacket(WsEvent::Error, nullptr);
    }
    return -1;
}

void icBnetWsParser::expect(Part part, std::size_t size)
{
    m_part = part;
    m_partSize = size;
    m_buffer.clear();
    m_buffer.reserve(size);
}

bool icBnetWsParser::takePart()
{
    switch (m_part) {
    case Part::Start: return takeStart();
    case Part::ExtendedLength: {
        std::uint64_t length = 0;
        // The length arrives with its highest byte first, so the bytes 01 2C give 300.
        for (const unsigned char byte : m_buffer)
            length = length << 8 | byte;
        // The limit is tested first, because expect later reserves the whole announced length.
        return length <= ms_maxPayloadLen && takeLength(length);
    }
    case Part::Key:
        // The key is copied before expect clears the buffer that holds it.
        m_key = m_buffer;
        expect(Part::Payload, m_payloadLength);
        return true;
    case Part::Payload: return takePayload();
    }
    return false;
}

bool icBnetWsParser::takeStart()
{
    const unsigned first = static_cast<unsigned char>(m_buffer[0]), second = static_cast<unsigned char>(m_buffer[1]);
    const unsigned length = second & kLengthBits;
    m_isFinal = first & kFinalBit;
    m_opcode = static_cast<Opcode>(first & kOpcodeBits);
    m_isMasked = second & kMaskBit;
    // A control frame may neither be fragmented nor carry more than 125 bytes, and no extension
    // that would use the reserved bits is supported.
    if ((first & kReservedBits) || (isControl(m_opcode) && (!m_isFinal || length >= kLength16)))
        return false;
    if (length < kLength16)
        return takeLength(length);
    expect(Part::ExtendedLength, length == kLength16 ? sizeof(std::uint16_t) : sizeof(std::uint64_t));
    return true;
}

bool icBnetWsParser::takeLength(std::uint64_t length)
{
    m_payloadLength = length;
    expect(Part::Key, m_isMasked ? kKeySize : 0);
    return true;
}

bool icBnetWsParser::takePayload()
{
    // The four key bytes repeat, so payload byte 4 is combined with key byte 0 again.
    for (std::size_t i = 0; m_isMasked && i < m_buffer.size(); ++i)
        m_buffer[i] ^= m_key[i % kKeySize];
    const bool accepted = isControl(m_opcode) ? takeControlFrame() : takeDataFrame();
    // This must follow the handlers, since it clears the buffer that they read and that a Pong
    // event points to.
    expect(Part::Start, kStartSize);
    return accepted;
}

bool icBnetWsParser::takeControlFrame()
{
    switch (m_opcode) {
    case Opcode::Close:
        handleWsPacket(WsEvent::Close, nullptr);
        shutDown(kCloseDelayMs);
        return true;
    case Opcode::Ping: sendFrame(true, Opcode::Pong, m_buffer); return true;
    case Opcode::Pong: handleWsPacket(WsEvent::Pong, &m_buffer); return true;
    default: return false;
    }
}

bool icBnetWsParser::takeDataFrame()
{
    if (m_opcode == Opcode::Continuation) {
        // A continuation needs a message already begun, and the joined size is tested before
        // anything is appended.
        if (!m_message || m_message->size() + m_buffer.size() > ms_maxPayloadLen)
            return false;
        *m_message += m_buffer;
    } else {
        // A new message may not start inside an unfinished one, though control frames may come
        // between its fragments.
        if (m_message || (m_opcode != Opcode::Text && m_opcode != Opcode::Binary))
            return false;
        m_messageType = m_opcode;
        m_message = std::move(m_buffer);
    }
    if (m_isFinal) {
        // The string is gone after the reset, so a receiver that needs it longer must copy it.
        handleWsPacket(WsEvent::Message, &*m_message);
        m_message.reset();
    }
    return true;
}

void icBnetWsParser::sendFrame(bool isFinal, Opcode opcode, std::string_view payload) const
{
    const std::uint64_t length = payload.size();
    // A payload of 125 bytes fits the short length, 300 is written as 126 and the bytes 01 2C, and
    // 70000 as 127 and eight bytes ending in 01 11 70. The mask bit is never set.
    const int extendedSize = length < kLength16     ? 0
                             : length <= UINT16_MAX ? sizeof(std::uint16_t)
                                                    : sizeof(std::uint64_t);
    std::string frame;
    frame += static_cast<char>(static_cast<unsigned>(opcode) | (isFinal ? kFinalBit : 0));
    frame += static_cast<char>(extendedSize == 0 ? length : length <= UINT16_MAX ? kLength16 : kLength64);
    for (int byte = extendedSize - 1; byte >= 0; --byte)
        frame += static_cast<char>(length >> 8 * byte);
    frame += payload;
    SendWebSocketData(frame.data(), frame.size());
}
