/*
 * Keeps a line as a list of characters with a caret between them, so that moving and erasing never
 * split a UTF-8 sequence. Both setText and type go through insert, which filters the characters,
 * stops at a limit and moves the caret along. The caret stays between 0 and the length.
 */
#include "engine/widgets/EditLine.h"

#include "engine/core/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

/// Even a line without a limit must stay drawable after a careless paste.
constexpr std::size_t kLongestLine = 1000;

bool accepts(InputMode mode, char32_t character)
{
    const bool isDigit = character >= U'0' && character <= U'9';
    const bool isControl = character < U' ' || (character >= 0x7f && character < 0xa0);
    switch (mode) {
    case InputMode::Numeric: return isDigit;
    case InputMode::PhoneNumber: return isDigit || std::u32string_view(U"+*#-").find(character) != std::string::npos;
    case InputMode::Text: break;
    }
    // Line breaks and tabs are control characters, so a pasted "a\nb" becomes "ab".
    return !isControl && character != kReplacementCharacter;
}

} // namespace

std::string EditLine::head(std::size_t count) const
{
    std::string text;
    for (std::size_t i = 0; i < std::min(count, length()); ++i)
        text += m_characters[i];
    return text;
}

void EditLine::setText(std::string_view text)
{
    m_characters.clear();
    m_caret = 0;
    // The caret starts at 0 and moves with each character inserted, which leaves it at the end.
    insert(text, InputMode::Text, kLongestLine);
}

void EditLine::setCaret(std::size_t place)
{
    // The clamp lets press ask for one place past the end.
    m_caret = std::min(place, length());
}

bool EditLine::type(std::string_view text)
{
    return insert(text, m_mode, m_maxLength > 0 ? m_maxLength : kLongestLine);
}

bool EditLine::press(EditKey key)
{
    const std::size_t before = length();
    switch (key) {
    case EditKey::Backspace:
        if (m_caret > 0)
            m_characters.erase(m_characters.begin() + static_cast<std::ptrdiff_t>(--m_caret));
        break;
    case EditKey::Delete:
        if (m_caret < before)
            m_characters.erase(m_characters.begin() + static_cast<std::ptrdiff_t>(m_caret));
        break;
    // The place is unsigned: 0 - 1 would wrap round, and the clamp would send the caret to the
    // end.
    case EditKey::Left: setCaret(m_caret > 0 ? m_caret - 1 : 0); break;
    case EditKey::Right: setCaret(m_caret + 1); break;
    case EditKey::Home: setCaret(0); break;
    case EditKey::End: setCaret(before); break;
    case EditKey::Enter: break;
    }
    // Keys that only move the caret leave the length alone and so give false.
    return length() != before;
}

bool EditLine::insert(std::string_view text, InputMode mode, std::size_t maxLength)
{
    const std::size_t before = length();
    // Text past the limit is dropped: with a limit of 5 and 4 characters present, "xyz" adds only
    // "x". A line that setText has made longer than the limit takes nothing more.
    for (std::size_t offset = 0; offset < text.size() && length() < maxLength;) {
        const std::size_t start = offset;
        // nextCodePoint moves offset past the character, so the bytes from start to offset are
        // that character.
        if (accepts(mode, nextCodePoint(text, offset))) {
            const auto place = m_characters.begin() + static_cast<std::ptrdiff_t>(m_caret++);
            m_characters.emplace(place, text.substr(start, offset - start));
        }
    }
    return length() != before;
}

} // namespace engine
