/*
 * Turns HTML into a flat list of blocks in one forward pass, taking bytes off the front of a view.
 * The loop in parseWebPage() passes text and tags to PageBuilder, which gathers raw text in a
 * current block until a tag begins another. Only then are entities decoded and spaces collapsed.
 * Each turn of the loop takes at least one byte, so malformed input cannot stall it, and finish()
 * must come last to close the open block.
 */
#include "engine/web/WebPage.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

using Kind = PageBlock::Kind;

constexpr std::size_t kMostBlocks = 200;
constexpr std::size_t kLongestBlock = 4000;
// Counts the "&" and the ";": "&#x10ffff;" just fits.
constexpr std::size_t kLongestEntity = 10;
constexpr std::string_view kSpaces = " \t\r\n\f";
constexpr std::string_view kBreakingTags[] = {"blockquote", "br", "dd",  "div",     "dt",    "footer", "form", "header",
                                              "ol",         "p",  "pre", "section", "table", "tr",     "ul"};
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"amp", "&"},  {"lt", "<"},     {"gt", ">"},    {"quot", "\""}, {"apos", "'"},  {"nbsp", " "},
    {"copy", "©"}, {"middot", "·"}, {"times", "×"}, {"ndash", "–"}, {"mdash", "—"}, {"hellip", "…"},
};

// Changes ASCII letters only, so the length stays the same; parseWebPage() relies on that for its
// offsets.
std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return lower;
}

/// Takes the first `count` bytes, or all, off the text.
std::string_view take(std::string_view& text, std::size_t count)
{
    // A count of npos takes everything, so callers can pass the result of a failed find() straight
    // in.
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

std::string toUtf8(std::uint32_t code)
{
    if (code < 0x80)
        return {static_cast<char>(code)};
    const int followers = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The first byte holds the length mark and the top bits. For 0xE9 there is one follower: 0xC0
    // | 3 gives 0xC3, and the loop adds 0x80 | 0x29, which is 0xA9.
    std::string bytes(1, static_cast<char>((0xff80 >> followers) | (code >> (6 * followers))));
    for (int shift = 6 * (followers - 1); shift >= 0; shift -= 6)
        bytes += static_cast<char>(0x80 | ((code >> shift) & 0x3f));
    return bytes;
}

/// What stands for `&name;`, or an empty text.
std::string entityText(std::string_view name)
{
    for (const auto& [known, text] : kEntities) {
        if (name == known)
            return std::string(text);
    }
    if (take(name, 1) != "#")
        return {};
    const bool isHex = name.starts_with('x') || name.starts_with('X');
    std::uint32_t code = 0;
    // With no digits or a number too large, `code` stays 0 and the entity counts as unknown.
    std::from_chars(name.data() + isHex, name.data() + name.size(), code, isHex ? 16 : 10);
    return code > 0 && code <= 0x10ffff ? toUtf8(code) : std::string();
}

std::string decodeEntities(std::string_view text)
{
    std::string decoded(take(text, text.find('&')));
    while (!text.empty()) {
        const std::size_t end = text.substr(0, kLongestEntity).find(';');
        const std::string entity = end == std::string_view::npos ? "" : entityText(text.substr(1, end - 1));
        // An unknown entity gives up only its "&", so "a & b" stays as written. Decoded text is
        // not scanned again: "&amp;lt;" becomes "&lt;".
        decoded += entity.empty() ? "&" : entity;
        take(text, entity.empty() ? 1 : end + 1);
        decoded += take(text, text.find('&'));
    }
    return decoded;
}

std::string collapseSpaces(std::string_view text)
{
    std::string collapsed;
    // Leading spaces go before the test, so trailing ones end the loop without adding a separator:
    // "  a \n b " becomes "a b".
    while (take(text, text.find_first_not_of(kSpaces)), !text.empty()) {
        collapsed += collapsed.empty() ? "" : " ";
        collapsed += take(text, text.find_first_of(kSpaces));
    }
    return collapsed;
}

struct Tag {
    std::string name;
    bool closes = false;
    std::string href;
    std::string id;
};

/// Takes `= value` off the text, if it starts with that.
std::string takeAttributeValue(std::string_view& html)
{
    take(html, html.find_first_not_of(kSpaces));
    if (!html.starts_with('='))
        return {};
    take(html, html.find_first_not_of(kSpaces, 1));
    // An unquoted value ends at a space or ">", but not at "/", which addresses contain.
    if (!html.starts_with('"') && !html.starts_with('\''))
        return decodeEntities(take(html, html.find_first_of(" \t\r\n>")));
    const char quote = take(html, 1).front();
    // Without a closing quote, the value runs to the end of the page.
    const std::string_view value = take(html, html.find(quote));
    take(html, 1);
    return decodeEntities(value);
}

/// Takes a tag, from its "<" to its ">", off the text.
Tag takeTag(std::string_view& html)
{
    Tag tag;
    tag.closes = html.starts_with("</");
    take(html, tag.closes ? 2 : 1);
    tag.name = lowerCase(take(html, html.find_first_of(" \t\r\n/>")));
    while (take(html, html.find_first_not_of(" \t\r\n/")), !html.empty() && !html.starts_with('>')) {
        // Searching from the second byte makes a stray "=" part of a name, so the loop still
        // advances.
        const std::string attribute = lowerCase(take(html, html.find_first_of(" \t\r\n/>=", 1)));
        std::string value = takeAttributeValue(html);
        if (attribute == "href" || attribute == "id")
            (attribute == "id" ? tag.id : tag.href) = std::move(value);
    }
    take(html, 1);
    return tag;
}

class PageBuilder {
public:
    // Tested between tags, so a page can end slightly above the limit: at 199 blocks, an "hr" may
    // close a paragraph and add its rule, making 201.
    bool isFull() const { return m_blocks.size() >= kMostBlocks; }

    void addText(std::string_view text) { m_current.text += text; }

    void addTag(const Tag& tag)
    {
        const std::string& name = tag.name;
        if (name == "a" && (tag.closes ? m_current.kind == Kind::Link : !tag.href.empty()))
            begin(tag.closes ? PageBlock{} : PageBlock{Kind::Link, "", tag.href, tag.id});
        else if (m_current.kind == Kind::Link || name == "td" || name == "th")
            addText(name == "td" || name == "th" || name == "br" ? " " : "");
        else if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6')
            begin({tag.closes ? Kind::Text : name == "h1" ? Kind::Heading : Kind::Subheading});
        else if (name == "li")
            begin({Kind::Text, tag.closes ? "" : std::string(kBullet) + " "});
        else if (name == "hr" && !tag.closes)
            addRule();
        else if (std::ranges::count(kBreakingTags, name) > 0)
            begin({m_current.kind});
    }

    std::vector<PageBlock> finish(const std::string& title)
    {
        begin({});
        if (!title.empty() && std::ranges::count(m_blocks, Kind::Heading, &PageBlock::kind) == 0)
            m_blocks.insert(m_blocks.begin(), {Kind::Heading, title});
        return std::move(m_blocks);
    }

private:
    static constexpr std::string_view kBullet = "•";

    void begin(PageBlock next)
    {
        PageBlock done = std::exchange(m_current, std::move(next));
        // Decoding comes before collapsing, so spaces written as entities such as "&#32;" collapse
        // too.
        done.text = collapseSpaces(decodeEntities(done.text)).substr(0, kLongestBlock);
        // An empty list item has only its bullet left by now and is dropped.
        if (!done.text.empty() && done.text != kBullet)
            m_blocks.push_back(std::move(done));
    }

    void addRule()
    {
        begin({});
        // Added directly because begin() drops blocks without text.
        m_blocks.push_back({Kind::Rule});
    }

    std::vector<PageBlock> m_blocks;
    PageBlock m_current;
};

bool startsWithTag(std::string_view html)
{
    const unsigned char next = html.size() > 1 ? html[1] : ' ';
    // A "<" before anything else, as in "a < b", is plain text.
    return html.starts_with('<') && (std::isalpha(next) || next == '/' || next == '!' || next == '?');
}

} // namespace

std::vector<PageBlock> parseWebPage(std::string_view html)
{
    const std::string lower = lowerCase(html);
    const auto distanceTo = [&](const std::string& marker) {
        // The view shrinks only from the front, so the difference in length is the number of bytes
        // taken. With 60 of 100 bytes left, the search starts at 40 and its result counts from the
        // current position.
        return std::string_view(lower).substr(lower.size() - html.size()).find(marker);
    };
    PageBuilder page;
    std::string title;
    while (!html.empty() && !page.isFull()) {
        if (html.starts_with("<!--")) {
            take(html, distanceTo("-->"));
            take(html, std::string_view("-->").size());
        } else if (!startsWithTag(html)) {
            // Skips the first byte in the search, since it may itself be a "<" that starts no tag.
            page.addText(take(html, html.find('<', 1)));
        } else if (const Tag tag = takeTag(html); tag.name == "title" && !tag.closes) {
            title = collapseSpaces(decodeEntities(take(html, distanceTo("</title")))).substr(0, kLongestBlock);
        } else if ((tag.name == "script" || tag.name == "style") && !tag.closes) {
            // Leaves the end tag for the next turn, and keeps any "<" within the script or style
            // from being read as a tag.
            take(html, distanceTo("</" + tag.name));
        } else {
            page.addTag(tag);
        }
    }
    return page.finish(title);
}

} // namespace engine
