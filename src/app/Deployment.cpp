/*
 * Turns the JSON text of a settings file into a Deployment and holds the one the program runs
 * with. parseDeployment() starts from the defaults and lets a small reader overwrite the members
 * that the text names, so a missing member is no error. The reader goes on after a wrong type, but
 * one complaint is enough for nothing to be returned. Parsing leaves deployment() alone; the
 * caller has to store the result there for it to take effect.
 */
#include "app/Deployment.h"

#include "protocol/Json.h"

#include <fmt/format.h>

#include <limits>

namespace {

/// Reads the members of one object and remembers the first that has the wrong type.
struct MemberReader {
    const Json::Value& object;
    std::string& error;

    void refuse(const char* name, const char* expected) const
    {
        if (error.empty())
            error = fmt::format("\"{}\" must be {}", name, expected);
    }

    // An explicit null counts as a member and is refused; only an absent name leaves the target as
    // it was.
    void text(const char* name, std::string& target) const
    {
        if (object[name].isString())
            target = object[name].asString();
        else if (object.isMember(name))
            refuse(name, "a text");
    }

    void port(const char* name, std::uint16_t& target) const
    {
        const Json::Value& value = object[name];
        // 70000 fits an unsigned int but not the 16-bit target, where the cast would turn it into
        // 4464.
        if (value.isUInt() && value.asUInt() > 0 && value.asUInt() <= std::numeric_limits<std::uint16_t>::max())
            target = static_cast<std::uint16_t>(value.asUInt());
        else if (object.isMember(name))
            refuse(name, "a port from 1 to 65535");
    }

    MemberReader child(const char* name) const
    {
        if (object[name].isObject())
            return {object[name], error};
        if (object.isMember(name))
            refuse(name, "an object");
        // The reader holds references, so an absent child needs a value that outlives this call.
        // Every name is missing from the shared null, so the defaults stay.
        return {Json::Value::nullSingleton(), error};
    }
};

} // namespace

Deployment& deployment()
{
    static Deployment settings;
    return settings;
}

std::string webServerOf(const Deployment& settings)
{
    if (!settings.webServer.empty())
        return settings.webServer;
    // A colon marks an IPv6 host, whose brackets keep it apart from the port: ::1 with port 19092
    // gives [::1]:19093.
    const bool isIpv6 = settings.entryHost.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + settings.entryHost + "]" : settings.entryHost,
                       settings.entryPort + 1);
}

std::optional<Deployment> parseDeployment(std::string_view json, std::string& error)
{
    const Json::Value root = protocol::parseJson(json).value_or(Json::Value());
    if (!root.isObject()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }

    // refuse() writes only into an empty string, and the test at the end takes any text for a
    // failure, so what the caller left in it has to go first.
    error.clear();
    Deployment settings;
    const MemberReader read{root, error};
    read.text("entryHost", settings.entryHost);
    read.port("entryPort", settings.entryPort);
    read.text("webServer", settings.webServer);
    read.text("uploadSalt", settings.uploadSalt);
    read.text("fallbackDeviceId", settings.fallbackDeviceId);
    read.text("deviceIdSuffix", settings.deviceIdSuffix);
    read.text("purchasePayload", settings.purchasePayload);
    read.text("cardProductId", settings.cardProductId);
    read.text("storePage", settings.storePage);
    read.text("siblingGamePackage", settings.siblingGamePackage);
    read.text("siblingGameStorePage", settings.siblingGameStorePage);

    const MemberReader social = read.child("socialIdentity");
    social.text("uid", settings.socialIdentity.uid);
    social.text("name", settings.socialIdentity.name);
    social.text("gender", settings.socialIdentity.gender);
    social.text("iconUrl", settings.socialIdentity.iconUrl);

    if (!error.empty())
        return std::nullopt;
    return settings;
}
