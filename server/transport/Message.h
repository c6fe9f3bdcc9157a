#pragma once

#include "net/BnetPacket.h"
#include "protocol/Commands.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace server {

using protocol::Command;

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

inline Command commandOf(const icBnetPacket& packet)
{
    return static_cast<Command>(packet.GetCmdType());
}

/// A packet on its way out, written as a chain of fields. The numeric ones take any integer or enum.
class Message {
public:
    explicit Message(Command command)
    {
        m_packet.Begin(static_cast<unsigned>(command));
        m_packet.End();
    }

    Message& byte(auto value) { return finish(m_packet.WriteByte(static_cast<unsigned char>(value))); }
    Message& int16(auto value) { return finish(m_packet.WriteShort(static_cast<short>(value))); }
    Message& int64(std::int64_t value) { return finish(m_packet.WriteInt64(value)); }
    Message& text(std::string_view value) { return finish(m_packet.WriteString(std::string(value))); }

    /// An amount beyond 32 bits stays at the largest one rather than turning negative.
    Message& int32(auto value)
    {
        using Limits = std::numeric_limits<int>;
        const auto fitting = std::clamp<std::int64_t>(static_cast<std::int64_t>(value), Limits::min(), Limits::max());
        return finish(m_packet.WriteInt(static_cast<int>(fitting)));
    }

    const icBnetPacket& packet() const { return m_packet; }
    std::string_view bytes() const { return {m_packet.data(), static_cast<std::size_t>(m_packet.size())}; }

private:
    Message& finish(bool written);

    icBnetPacket m_packet;
};

/// Reads a String and cuts it, between two characters, to at most `limit` bytes. What the server repeats to others
/// is bounded this way, so that no client can make a message overflow.
std::string readText(icBnetPacket& packet, std::size_t limit);

/// Whether the text is well-formed UTF-8: no stray or missing continuation byte, no overlong form, no surrogate and
/// nothing above U+10FFFF.
bool isUtf8(std::string_view text);

} // namespace server
