/*
 * Parses an XML property list into a tree of PropertyList values and answers typed lookups on it.
 * parse() hands the first element inside the plist root to PropertyListReader, whose read() and
 * readItems() call each other down the tree and fill the private fields as a friend. One bad
 * element rejects the whole document, whereas the numeric and boolean accessors answer a value of
 * another kind with the fallback.
 */
#include "engine/files/PropertyList.h"

#include "support/Log.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

/// Turns XML elements into values. The XML parser has already bounded the depth of nesting.
class PropertyListReader {
public:
    static bool read(const tinyxml2::XMLElement& element, PropertyList& value)
    {
        using Kind = PropertyList::Kind;
        const std::string_view tag = element.Name();
        if (tag == "dict" || tag == "array") {
            value.m_kind = tag == "dict" ? Kind::Dictionary : Kind::Array;
            return readItems(element, value);
        }
        if (tag == "integer" || tag == "real") {
            value.m_kind = Kind::Number;
            // The bound lets asInt() cast without overflow: 2147483647 passes, 2147483648 rejects
            // the document. NaN fails the comparison as well.
            return element.QueryDoubleText(&value.m_number) == tinyxml2::XML_SUCCESS &&
                   std::abs(value.m_number) <= std::numeric_limits<int>::max();
        }
        if (tag == "true" || tag == "false") {
            value.m_kind = Kind::Boolean;
            value.m_number = tag == "true" ? 1 : 0;
            return true;
        }
        value.m_kind = Kind::Text;
        value.m_text = textOf(element);
        return tag == "string";
    }

private:
    static std::string textOf(const tinyxml2::XMLElement& element)
    {
        // GetText() gives null for an empty element, and a std::string must not be built from
        // that.
        return element.GetText() ? element.GetText() : "";
    }

    static bool readItems(const tinyxml2::XMLElement& parent, PropertyList& container)
    {
        for (const auto* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
            PropertyList& item = container.m_items.emplace_back();
            if (container.isDictionary()) {
                // The children of a dictionary come in pairs, a key element and then its value.
                // After a key with no value behind it, child is null and the check below fails.
                if (std::string_view(child->Name()) != "key")
                    return false;
                item.m_key = textOf(*child);
                child = child->NextSiblingElement();
            }
            if (!child || !read(*child, item))
                return false;
        }
        return true;
    }
};

std::optional<PropertyList> PropertyList::parse(std::string_view xml)
{
    tinyxml2::XMLDocument document;
    document.Parse(xml.data(), xml.size());
    const tinyxml2::XMLElement* root = document.Error() ? nullptr : document.FirstChildElement("plist");
    const tinyxml2::XMLElement* top = root ? root->FirstChildElement() : nullptr;
    PropertyList value;
    if (top && PropertyListReader::read(*top, value))
        return value;
    support::log::warning("malformed property list: {}", document.Error() ? document.ErrorStr() : "unexpected content");
    return std::nullopt;
}

float PropertyList::asFloat(float fallback) const
{
    return m_kind == Kind::Number ? static_cast<float>(m_number) : fallback;
}

int PropertyList::asInt(int fallback) const
{
    return m_kind == Kind::Number ? static_cast<int>(m_number) : fallback;
}

bool PropertyList::asBool(bool fallback) const
{
    return m_kind == Kind::Boolean ? m_number != 0 : fallback;
}

const PropertyList& PropertyList::operator[](std::string_view key) const
{
    static const PropertyList absent;
    // The first of several equal keys wins. Items of an array have empty keys, so without the test
    // for a dictionary an empty key would find the first of them.
    const auto found = std::ranges::find(m_items, key, &PropertyList::m_key);
    return isDictionary() && found != m_items.end() ? *found : absent;
}

} // namespace engine
