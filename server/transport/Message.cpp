/*
 * Closes outgoing packets after each field and bounds or checks incoming text. The field writers
 * of Message pass their result to finish, so the packet is closed after every link of a chain and
 * can be sent at any point. readText and isUtf8 work on their own and keep no state.
 */
#include "server/transport/Message.h"

#include "support/Log.h"

namespace server {

Message& Message::finish(bool written)
{
    // A failed write is only logged; the chain goes on and the packet is still closed.
    if (!written)
        support::log::warning("message {} does not fit in a packet", m_packet.GetCmdType());
    m_packet.End();
    return *this;
}

std::string readText(icBnetPacket& packet, std::size_t limit)
{
    std::string text = packet.ReadString();
    if (text.size() > limit) {
        // The size check makes text[limit] a valid index. With a limit of 4 and "abcé", byte 4 is
        // the second half of "é", so the limit drops to 3 and "abc" remains.
        while (limit > 0 && (text[limit] & 0xC0) == 0x80)
            --limit;
        text.resize(limit);
    }
    return text;
}

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A length of 0 marks a byte that cannot start a character: a continuation byte, 0xC0 and
        // 0xC1, which only begin overlong forms, or 0xF5 and above.
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || text.size() - i < length)
            return false;
        // The shift keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the
        // mask 0x0F, which gives 2, then 0x82, then 0x20AC.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if ((byte & 0xC0) != 0x80)
                return false;
            codePoint = codePoint << 6 | (byte & 0x3F);
        }
        // The shortest form only, and no half of a UTF-16 pair.
        constexpr char32_t kLeastOf[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kLeastOf[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

} // namespace server
