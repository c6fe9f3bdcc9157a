#pragma once

#include <map>
#include <string>

#include <json/value.h>

/// A layout file, flattened: the description of each node under the node's name. Nesting in the file means nothing
/// here, and of several nodes with one name the first in depth-first order wins.
using JsonValueMap = std::map<std::string, Json::Value>;

// The registry keeps one map for each file for the rest of the run, so references into it never dangle. Any thread may
// use it.

/// Sets the folder in which LoadJsonMapFile() looks.
void SetJsonPrePath(const std::string& prefix);

/// Reads a layout file into the registry. Only the first call for a name does anything, even when it fails.
void LoadJsonMapFile(const std::string& file);

/// The registry's map of a file, or an empty map when the file was never loaded.
const JsonValueMap& GetJsonContent(const std::string& file);

/// Adds the nodes of a layout file, plain or packed, to a map. A file that cannot be read leaves the map as it is.
void LoadJsonFileToMap(const std::string& path, JsonValueMap& map);

/// Adds the nodes of a parsed layout file to a map.
void JsonFileToMap(const Json::Value& document, JsonValueMap& map);

/// Adds an array of nodes and all their descendants to a map.
void ParseNodeFromJson(const Json::Value& nodes, JsonValueMap& map);

/// The description of a node, or a null value.
const Json::Value& FindJsonFromMap(const std::string& name, const JsonValueMap& map);

/// As FindJsonFromMap(), for a node that ought to be there: its absence is reported as missing.
const Json::Value& requireLayoutNode(const std::string& name, const JsonValueMap& map);

/// A layout file as a parsed document, or a null value.
Json::Value LoadConfigFromJsonPos(const std::string& path);

/// The first node of a name in an array of nodes and their descendants, or a null value.
Json::Value FindNodeFromJson(const Json::Value& nodes, const std::string& name);

/// Searches a layout file for one node without keeping anything.
Json::Value FindConfigFromJsonPos(const std::string& path, const std::string& name);
