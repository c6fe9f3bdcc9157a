/*
 * Shortens names, splits text and replaces or removes parts of it. The cutting of names is left to
 * XCaseStringUtil, which counts in characters; the other functions work on bytes.
 */
#include "ui/widgets/TextUtil.h"

#include "ui/widgets/XCaseStringUtil.h"

#include <algorithm>

std::string getSubName(std::string_view name, int count)
{
    return XCaseStringUtil(std::string(name)).sub(1, count, false);
}

std::string getSubNameZE(std::string_view name, int count)
{
    const XCaseStringUtil characters{std::string(name)};
    // With a count of 7, an ASCII name keeps 7 characters and any other 3.
    return characters.sub(1, characters.isAllEn() ? count : count / 2, true);
}

void SplitString(std::string_view text, char separator, std::vector<std::string>& pieces)
{
    // "a,,b c" split at ',' appends "a" and "bc".
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty())
            pieces.push_back(remove_space(piece));
        // The last piece has no separator behind it, so the step is capped at what is left.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
}

std::string remove_space(std::string_view text)
{
    static constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    std::string result(text);
    std::erase_if(result, [](char c) { return kWhiteSpace.find(c) != std::string_view::npos; });
    return result;
}

std::string& replace_all(std::string& text, std::string_view from, std::string_view to)
{
    // An empty `from` is found in any `to`, so it also goes this way and changes nothing.
    if (to.find(from) != std::string_view::npos)
        return replace_all_distinct(text, from, to);
    // Searching from the start again turns "aab" into "ab" and then "b" when "ab" becomes "b".
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from))
        text.replace(at, from.size(), to);
    return text;
}

std::string& replace_all_distinct(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return text;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void DeleteVector(std::vector<unsigned char>& bytes, unsigned char value, int count)
{
    for (auto at = bytes.begin(); count > 0 && (at = std::find(at, bytes.end(), value)) != bytes.end(); --count)
        at = bytes.erase(at);
}
