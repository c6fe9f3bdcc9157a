/*
 * Decodes UTF-8 one character at a time, taking the length of a sequence from the leading one bits
 * of its first byte.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {

char32_t nextCodePoint(std::string_view text, std::size_t& offset)
{
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    const auto following = static_cast<std::size_t>(length - 1);
    if (length == 1 || length > 4 || text.size() - offset < following)
        return kReplacementCharacter;

    // For E2 82 AC the length is 3, the mask 0x0F and the result 0x20AC.
    char32_t codePoint = lead & (0x7F >> length);
    for (const char byte : text.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacementCharacter;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    offset += following;
    return codePoint;
}

} // namespace engine
