/*
 * Looks up the quick phrases, builds the resource names for expressions, and trims received text
 * for display.
 */
#include "popups/room/ChatRules.h"

#include "app/Localized.h"
#include "engine/core/Utf8.h"

#include <cstdlib>

namespace chat {

int phraseCount()
{
    // A text that does not start with a number counts as 0, and then `quickPhrase` knows no
    // phrase.
    return std::atoi(LocalizedIt("str_chat_common_count").c_str());
}

std::string quickPhrase(int number)
{
    if (number < 1 || number > phraseCount())
        return {};
    return LocalizedIt("str_chat_common_" + std::to_string(number));
}

std::string buttonPack(int page)
{
    return "SubPack/expressionsbtns_" + std::to_string(page);
}

std::string buttonFrame(int number)
{
    return "expression_btn_" + std::to_string(number) + ".png";
}

std::string shownText(std::string_view text)
{
    std::string shown;
    std::size_t offset = 0;
    // Counts code points, not bytes: 81 letters become the first 80 and "…", while exactly 80 stay
    // whole.
    for (int count = 0; count < kMaxLength && offset < text.size(); ++count) {
        const std::size_t start = offset;
        const bool isControl = engine::nextCodePoint(text, offset) < U' ';
        // Each control character, a line break included, becomes one space.
        shown += isControl ? " " : text.substr(start, offset - start);
    }
    return offset < text.size() ? shown + "…" : shown;
}

} // namespace chat
