/*
 * Splits text into lines that satisfy the caller's `fits` test. Each newline ends a paragraph, and
 * a paragraph that does not fit whole is cut greedily, taking the longest start that fits. Breaks
 * between words are tried first, then breaks between letters, and at last a single step is taken
 * whether it fits or not. The two break rules look just at the characters on either side of a
 * place.
 */
#include "engine/text/LineBreaks.h"

#include "engine/core/Utf8.h"

namespace engine {
namespace {

using Fits = std::function<bool(std::string_view)>;
using BreakRule = bool (*)(char32_t before, char32_t after);

bool isOneOf(char32_t character, std::u32string_view set)
{
    return set.find(character) != set.npos;
}

bool isWide(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool isBetweenWords(char32_t before, char32_t after)
{
    // No break comes before a space, so spaces stay at the end of the line before, where they are
    // trimmed. Closing marks may not begin a line, nor opening ones end it.
    if (after == ' ' || isOneOf(after, U"，。、！？：；）】》」』”’…,.!?:;)%") || isOneOf(before, U"（【《「『“‘("))
        return false;
    return before == ' ' || before == U'\u200B' || isWide(before) || isWide(after);
}

// Keeps together what is drawn as one: accents and Thai vowel or tone signs stay with the letter
// before them, and Thai vowels written in front stay with the letter after.
bool isBetweenLetters(char32_t before, char32_t after)
{
    const bool isAccent = after >= 0x0300 && after <= 0x036F;
    const bool isThaiTrailer = (after >= 0x0E2F && after <= 0x0E3A) || (after >= 0x0E45 && after <= 0x0E4E);
    const bool isThaiLeader = (before >= 0x0E40 && before <= 0x0E44) || before == 0x0E31;
    return after != ' ' && !isAccent && !isThaiTrailer && !isThaiLeader;
}

/// The first place behind `from` at which the rule allows a break, or the end.
std::size_t nextBreak(std::string_view text, std::size_t from, BreakRule allows)
{
    // Steps over one character before asking the rule, so the result lies behind `from` whenever
    // text is left.
    char32_t before = nextCodePoint(text, from);
    while (from < text.size()) {
        std::size_t behind = from;
        const char32_t after = nextCodePoint(text, behind);
        if (allows(before, after))
            break;
        before = after;
        from = behind;
    }
    return from;
}

std::string_view withoutTrailingSpaces(std::string_view line)
{
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

/// The length of the longest start that ends at an allowed break and fits; 0 if there is none.
std::size_t longestFit(std::string_view text, BreakRule allows, const Fits& fits)
{
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t next = nextBreak(text, length, allows);
        // Trailing spaces are not measured. If six letters fit, "hello world" is cut after "hello
        // ", of which "hello" is tested.
        if (!fits(withoutTrailingSpaces(text.substr(0, next))))
            break;
        length = next;
    }
    return length;
}

void breakParagraph(std::string_view rest, const Fits& fits, std::vector<std::string>& lines)
{
    // An empty paragraph still gives a line, so "a\n\nb" becomes three lines.
    if (rest.empty() || fits(rest)) {
        lines.emplace_back(rest);
        return;
    }
    while (!rest.empty()) {
        std::size_t length = longestFit(rest, isBetweenWords, fits);
        if (length == 0)
            length = longestFit(rest, isBetweenLetters, fits);
        // Takes at least one character even when it is too wide, since a length of 0 would keep
        // the loop from ending.
        if (length == 0)
            length = nextBreak(rest, 0, isBetweenLetters);
        lines.emplace_back(withoutTrailingSpaces(rest.substr(0, length)));
        // Removes the trimmed spaces too, so that the next line does not begin with them.
        rest.remove_prefix(length);
    }
}

} // namespace

std::vector<std::string> breakIntoLines(std::string_view text, const Fits& fits)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        breakParagraph(text.substr(0, end), fits, lines);
        // Skips the newline as well, if there is one. A newline at the very end therefore adds no
        // line, and empty text gives none.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

} // namespace engine
