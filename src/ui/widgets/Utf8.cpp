/*
 * Cuts UTF-8 text into characters by the length that the first byte announces, without checking
 * the bytes that follow. firstCharacter() makes the cut, and the other functions build on it
 * directly or through utf8Characters().
 */
#include "ui/widgets/Utf8.h"

#include <algorithm>
#include <bit>

namespace {

std::string_view firstCharacter(std::string_view text)
{
    // An empty text counts as one zero byte, so an empty `skip` or `stop` matches nothing in
    // ordinary text.
    if (text.empty())
        return {"\0", 1};
    // 0xE4 starts with three one bits and announces 3 bytes; ASCII has none and is raised to 1, so
    // the cutting always moves on.
    const int announced = std::countl_one(static_cast<unsigned char>(text.front()));
    return text.substr(0, std::clamp<std::size_t>(announced, 1, sizeof(Utf8Character::bytes)));
}

} // namespace

// The views point into the text, which must outlive them.
std::vector<std::string_view> utf8Characters(std::string_view text)
{
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        characters.push_back(firstCharacter(text));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

Utf8Character GetSingleUtf8(std::string_view text, int& length)
{
    const std::string_view first = firstCharacter(text);
    length = static_cast<int>(first.size());
    Utf8Character character{.length = length};
    std::ranges::copy(first, character.bytes.begin());
    return character;
}

std::string SubStrUtf8(std::string_view text, std::string_view skip, std::string_view stop)
{
    std::string result;
    for (const std::string_view character : utf8Characters(text)) {
        if (character == firstCharacter(skip))
            continue;
        if (character == firstCharacter(stop))
            break;
        result += character;
    }
    return result;
}

std::string ToUtf8String(std::string_view text)
{
    std::string result;
    for (const std::string_view character : utf8Characters(text))
        result += character;
    return result;
}

std::string SubStrUtf8Fix(std::string_view text, int width)
{
    std::string result;
    int reached = 0;
    for (const std::string_view character : utf8Characters(text)) {
        result += character;
        // Width 5 takes three Chinese characters, as the count goes 2, 4, 6 and is tested after
        // the character is added.
        reached += character.size() == 1 ? 1 : 2;
        if (reached >= width)
            break;
    }
    return result;
}
