/*
 * Reads layout files, flattens their node trees into maps by name and keeps one map for each file
 * in a registry. LoadJsonMapFile() fills an entry, and GetJsonContent() then hands out a reference
 * to it. The prefix has to be set before a file's first load, since a loaded file is not read
 * again.
 */
#include "ui/layout/LayoutMaps.h"

#include "support/Log.h"
#include "support/Missing.h"
#include "ui/layout/NodeDescription.h"
#include "ui/layout/Resources.h"

#include <mutex>

#include <json/reader.h>

namespace {

// Guards the prefix and the registry. The maps themselves are read without it, which works because
// an entry is filled under the lock that inserted it and not changed afterwards.
std::mutex s_mutex;
std::string s_pathPre;
std::map<std::string, JsonValueMap> s_gamePosMap;

// The result refers into the document, which must outlive it.
const Json::Value& topNodes(const Json::Value& document)
{
    return NodeDescription(document)["Content"]["Content"]["ObjectData"]["Children"].json();
}

} // namespace

void SetJsonPrePath(const std::string& prefix)
{
    const std::scoped_lock lock(s_mutex);
    s_pathPre = prefix;
}

void LoadJsonMapFile(const std::string& file)
{
    const std::scoped_lock lock(s_mutex);
    // The key lacks the prefix, so the same file name under a new prefix still finds the old
    // entry. The lock is held while the file is read, so other callers wait until the map is
    // complete.
    if (const auto [entry, isNew] = s_gamePosMap.try_emplace(file); isNew)
        LoadJsonFileToMap(s_pathPre + file, entry->second);
}

const JsonValueMap& GetJsonContent(const std::string& file)
{
    static const JsonValueMap s_posEmpty;
    const std::scoped_lock lock(s_mutex);
    const auto entry = s_gamePosMap.find(file);
    return entry == s_gamePosMap.end() ? s_posEmpty : entry->second;
}

void LoadJsonFileToMap(const std::string& path, JsonValueMap& map)
{
    JsonFileToMap(LoadConfigFromJsonPos(path), map);
}

void JsonFileToMap(const Json::Value& document, JsonValueMap& map)
{
    ParseNodeFromJson(topNodes(document), map);
}

void ParseNodeFromJson(const Json::Value& nodes, JsonValueMap& map)
{
    // Also ends the recursion, as a node without "Children" yields a null value.
    if (!nodes.isArray())
        return;
    for (const Json::Value& node : nodes) {
        if (!node.isObject())
            continue;
        // The parent goes in before its children and an existing name is kept: if A contains a B
        // and another B follows A, the one inside A wins.
        map.try_emplace(NodeDescription(node)["Name"].text(), node);
        ParseNodeFromJson(node["Children"], map);
    }
}

const Json::Value& FindJsonFromMap(const std::string& name, const JsonValueMap& map)
{
    const auto entry = map.find(name);
    return entry == map.end() ? Json::Value::nullSingleton() : entry->second;
}

const Json::Value& requireLayoutNode(const std::string& name, const JsonValueMap& map)
{
    const Json::Value& description = FindJsonFromMap(name, map);
    if (description.isNull())
        support::reportMissing("layout node", name);
    return description;
}

Json::Value LoadConfigFromJsonPos(const std::string& path)
{
    const std::optional<std::string> text = readResource(path);
    if (!text) {
        support::reportMissing("layout", path);
        return {};
    }
    try {
        // A parse that returns false and one that throws both end at the warning below.
        if (Json::Value document; Json::Reader().parse(text->data(), text->data() + text->size(), document))
            return document;
    } catch (const Json::Exception&) {
        // The reader throws on nesting that is too deep; that is one more kind of malformed file.
    }
    support::log::warning("malformed layout {}", path);
    return {};
}

Json::Value FindNodeFromJson(const Json::Value& nodes, const std::string& name)
{
    JsonValueMap map;
    ParseNodeFromJson(nodes, map);
    // Returned as a copy, since the map ends with this call.
    return FindJsonFromMap(name, map);
}

Json::Value FindConfigFromJsonPos(const std::string& path, const std::string& name)
{
    return FindNodeFromJson(topNodes(LoadConfigFromJsonPos(path)), name);
}
