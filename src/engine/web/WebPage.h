#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One paragraph of a page as the web view shows it. A link is always a block of its own.
struct PageBlock {
    enum class Kind { Heading, Subheading, Text, Link, Rule };

    Kind kind = Kind::Text;
    std::string text;
    /// Where a link leads, as the page wrote it.
    std::string target;
    /// The name for the block's node.
    std::string id;

    bool operator==(const PageBlock&) const = default;
};

/// Reduces HTML to its text and links. It accepts anything: unknown tags are skipped, scripts and styles are dropped,
/// and an overlong page is cut short. The title stands in for a missing main heading.
std::vector<PageBlock> parseWebPage(std::string_view html);

} // namespace engine
