/*
 * Fills a table of texts by key from a language file: the bytes are read, unpacked, parsed and
 * then walked in two passes, one for each kind of entry. A file that cannot be read or parsed
 * leaves the table as it was. Entries are written over what the table holds, so a file loaded
 * later wins for a repeated key.
 */
#include "app/Localized.h"

#include "engine/files/Files.h"
#include "support/PakItem.h"
#include "ui/widgets/TextUtil.h"

#include <fmt/format.h>
#include <tinyxml2.h>

// A language file has two kinds of entry:
//   <Language KeyName="key" KeyValue="one line, or lines|split|at|bars"/>
//   <LanguageCD><LanguageName>key</LanguageName><LanguageValue>any text</LanguageValue></LanguageCD>
// Lines split at bars lose their spaces, so several lines in a language that has spaces need the second kind.

namespace {

using tinyxml2::XMLElement;

std::string splitAtBars(const char* value)
{
    std::vector<std::string> lines;
    SplitString(value, '|', lines);
    // With no bar the value goes back untouched and keeps its spaces; "a|b" becomes a and b on two
    // lines.
    return lines.size() < 2 ? value : fmt::to_string(fmt::join(lines, "\n"));
}

const char* textOf(const XMLElement& element)
{
    // GetText() gives null for an empty element, and a string cannot be built from null.
    return element.GetText() ? element.GetText() : "";
}

template <typename Visitor>
void forEachChild(const XMLElement& parent, const char* name, Visitor visit)
{
    for (const XMLElement* child = parent.FirstChildElement(name); child; child = child->NextSiblingElement(name))
        visit(*child);
}

} // namespace

void LoadLanguageFromXml(const std::string& path, LocalStringTable& table)
{
    if (auto bytes = engine::files::read(path))
        LoadLanguageFromXmlDetail(unpackResource(std::move(*bytes)), table);
}

void LoadLanguageFromXmlDetail(std::string_view xml, LocalStringTable& table)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        return;
    const XMLElement* root = document.FirstChildElement("XmlRoot");
    if (!root)
        return;

    forEachChild(*root, "Language", [&table](const XMLElement& entry) {
        const char* key = entry.Attribute("KeyName");
        const char* value = entry.Attribute("KeyValue");
        if (key && value)
            table[key] = splitAtBars(value);
    });
    // This pass comes second, so its entry replaces a Language entry with the same key.
    forEachChild(*root, "LanguageCD", [&table](const XMLElement& entry) {
        const XMLElement* key = entry.FirstChildElement("LanguageName");
        const XMLElement* value = entry.FirstChildElement("LanguageValue");
        if (key && value)
            table[textOf(*key)] = textOf(*value);
    });
}
