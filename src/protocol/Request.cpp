/*
 * Fills a packet field by field through chained calls, then closes it, enters it in the session's
 * book and sends it on one of two links.
 */
#include "protocol/Request.h"

#include "protocol/Links.h"
#include "protocol/NetSystem.h"

namespace protocol {

Request::Request(Command command)
{
    m_packet.Begin(static_cast<unsigned>(command));
}

Request& Request::byte(int value)
{
    // Keeps the low 8 bits: 300 goes out as 44.
    m_packet.WriteByte(static_cast<unsigned char>(value));
    return *this;
}

Request& Request::int16(int value)
{
    // Keeps the low 16 bits: 70000 goes out as 4464.
    m_packet.WriteShort(static_cast<short>(value));
    return *this;
}

Request& Request::int32(int value)
{
    m_packet.WriteInt(value);
    return *this;
}

Request& Request::string(const std::string& text)
{
    m_packet.WriteString(text);
    return *this;
}

std::optional<Sent> Request::sendToHall()
{
    m_packet.End();
    // Noted before the packet goes, under the command read back from the packet itself.
    const std::optional<Sent> sent =
        CNetSystem::instance()->noteSent(static_cast<Command>(m_packet.GetCmdType()), Link::Hall);
    NetSend(&m_packet);
    return sent;
}

std::optional<Sent> Request::sendToTable()
{
    m_packet.End();
    const std::optional<Sent> sent =
        CNetSystem::instance()->noteSent(static_cast<Command>(m_packet.GetCmdType()), Link::Table);
    NetSend_Room(&m_packet);
    return sent;
}

} // namespace protocol
