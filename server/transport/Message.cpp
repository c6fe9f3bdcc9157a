#include "server/transport/Message.h"

#include "support/Log.h"

namespace server {

Message& Message::finish(bool written)
{
    if (!written)
        support::log::warning("message {} does not fit in a packet", m_packet.GetCmdType());
    m_packet.End();
    return *this;
}

std::string readText(icBnetPacket& packet, std::size_t limit)
{
    std::string text = packet.ReadString();
    if (text.size() > limit) {
        while (limit > 0 && (text[limit] & 0xC0) == 0x80)
            --limit;
        text.resize(limit);
    }
    return text;
}

} // namespace server
