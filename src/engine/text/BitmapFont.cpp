/*
 * Parses the text of a bitmap font line by line, picking out the line height, the page's file name
 * and the glyphs. Each line is wrapped in a Record, which looks fields up by key in whatever order
 * they stand. A number that cannot be read ends the parse at once, while values that were never
 * set are caught after the last line.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

/// One line of the file: a word, then fields of the form key=value. It notes whether a field asked for was absent.
class Record {
public:
    explicit Record(std::string_view line) : m_line(line) {}

    std::string_view kind() const { return m_line.substr(0, m_line.find(' ')); }
    bool isComplete() const { return m_complete; }

    int number(std::string_view key)
    {
        const std::string_view text = rest(key);
        int value = 0;
        // Reading stops at the first character that is no digit, so "12 y=4" gives 12. An absent
        // key yields empty text, which fails here and marks the record incomplete.
        m_complete &= std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
        return value;
    }

    // Leaves the completeness flag alone: an absent or unclosed text comes back empty, and parse
    // tests the page name at the end.
    std::string_view quoted(std::string_view key)
    {
        const std::string_view text = rest(key);
        const std::size_t end = text.starts_with('"') ? text.find('"', 1) : text.npos;
        return end == text.npos ? std::string_view{} : text.substr(1, end - 1);
    }

private:
    std::string_view rest(std::string_view key) const
    {
        // The leading space stops a key from matching the tail of a longer one, as "x" would in
        // "max=5".
        const std::string lead = ' ' + std::string(key) + '=';
        const std::size_t at = m_line.find(lead);
        return at == m_line.npos ? std::string_view{} : m_line.substr(at + lead.size());
    }

    std::string_view m_line;
    bool m_complete = true;
};

} // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view text)
{
    BitmapFont font;
    while (!text.empty()) {
        // Takes the line with its newline, or the rest when there is none: "ab\ncd" is cut into 3
        // and then 2 characters.
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        Record record(text.substr(0, end));
        text.remove_prefix(end);
        if (record.kind() == "common") {
            font.lineHeight = static_cast<float>(record.number("lineHeight"));
        } else if (record.kind() == "page") {
            font.pageFile = record.quoted("file");
        } else if (record.kind() == "char") {
            // A repeated id replaces the earlier glyph.
            font.glyphs[static_cast<char32_t>(record.number("id"))] = {
                {record.number("x"), record.number("y"), record.number("width"), record.number("height")},
                {record.number("xoffset"), record.number("yoffset")},
                static_cast<float>(record.number("xadvance"))};
        }
        if (!record.isComplete())
            return std::nullopt;
    }
    if (font.lineHeight <= 0 || font.pageFile.empty() || font.glyphs.empty())
        return std::nullopt;
    return font;
}

} // namespace engine
