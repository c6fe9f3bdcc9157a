/*
 * Turns malformed or mistyped JSON into empty values instead of errors, and writes values as
 * compact text.
 */
#include "server/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <sstream>

namespace server {

Json::Value parseObject(const std::string& text)
{
    try {
        Json::Value value;
        std::istringstream(text) >> value;
        return value.isObject() ? value : Json::objectValue;
    } catch (const Json::Exception&) {
        return Json::objectValue;
    }
}

std::string textIn(const Json::Value& object, const char* key)
{
    return object[key].isString() ? object[key].asString() : "";
}

int numberIn(const Json::Value& object, const char* key)
{
    // A whole number such as 7.0 also counts as an int, while the string "7" and numbers beyond
    // int give 0.
    return object[key].isInt() ? object[key].asInt() : 0;
}

std::string jsonText(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    // An empty indentation puts everything on one line.
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

} // namespace server
