#pragma once

#include <json/value.h>

#include <string>

namespace server {

/// The JSON object in a text from outside; an empty one for any other text.
Json::Value parseObject(const std::string& text);

/// A member of an object; empty or 0 when it is missing or of another type.
std::string textIn(const Json::Value& object, const char* key);
int numberIn(const Json::Value& object, const char* key);

std::string jsonText(const Json::Value& value);

} // namespace server
