#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

/// A member as a number: a 32-bit integer as it is, a text by its leading digits, and -1 for anything else.
int JsonToInt(const Json::Value& object, const char* key);

/// A member as a text: a text as it is, a 32-bit integer in decimal, and empty for anything else.
std::string JsonToString(const Json::Value& object, const char* key);

namespace protocol {

/// Nothing when the text is not JSON. It never throws, however deep the text is nested.
std::optional<Json::Value> parseJson(std::string_view text);

/// The value on one line.
std::string compactJson(const Json::Value& value);

} // namespace protocol
