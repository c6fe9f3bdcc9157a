/*
 * Reads JSON members leniently and converts between text and values. Both getters look a member up
 * through memberOf(), so a missing member, or a parent that is no object, gives the fallback
 * instead of an exception. A failed parse comes back as an empty optional.
 */
#include "protocol/Json.h"

#include <json/json.h>

#include <cstdlib>
#include <memory>

namespace {

const Json::Value& memberOf(const Json::Value& object, const char* key)
{
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

/// isInt() alone would also take a real without a fraction.
bool isInt32(const Json::Value& value)
{
    return value.type() != Json::realValue && value.isInt();
}

} // namespace

int JsonToInt(const Json::Value& object, const char* key)
{
    const Json::Value& member = memberOf(object, key);
    // "12ab" gives 12, and a text without leading digits gives 0, not -1.
    if (member.isString())
        return std::atoi(member.asCString());
    return isInt32(member) ? member.asInt() : -1;
}

std::string JsonToString(const Json::Value& object, const char* key)
{
    const Json::Value& member = memberOf(object, key);
    return member.isString() || isInt32(member) ? member.asString() : std::string();
}

namespace protocol {

std::optional<Json::Value> parseJson(std::string_view text)
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    // The reader reports bad syntax by returning false, but throws when the nesting exceeds its
    // stack limit.
    try {
        Json::Value root;
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr))
            return root;
        return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
}

std::string compactJson(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    // Texts pass byte for byte, also those that are not valid UTF-8.
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

} // namespace protocol
