/*
 * Covers both ends of the WebSocket opening handshake and sends nothing itself. For a server,
 * checkHeaders decides whether the request qualifies, and handshake then fills in the 101 response
 * with a value derived from the client's key. For a client, buildRequest adds the matching headers
 * to a request.
 */
#include "net/server/BnetWsUtil.h"

#include "support/Random.h"
#include "support/StringUtil.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* kUpgrade = "Upgrade";
constexpr const char* kWebSocket = "websocket";
constexpr const char* kConnection = "Connection";
// These names follow the spelling of normalizeHeader, which writes "Websocket" with a small "s".
constexpr const char* kProtocol = "Sec-Websocket-Protocol";
constexpr const char* kVersion = "Sec-Websocket-Version";
constexpr const char* kKey = "Sec-Websocket-Key";
// RFC 6455 fixes this text. Both ends hash it with the key, so any change would make clients
// reject the answer.
constexpr const char* kKeySuffix = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr int kKnownVersions[] = {7, 8, 13};
constexpr std::size_t kKeySize = 16;

bool mentions(const icBnetHttpRequest& request, const char* header, const char* word)
{
    // Lowering both sides and searching inside the value lets "keep-alive, Upgrade" match.
    return StringUtil::lower(request.getHeaderValue(header)).find(StringUtil::lower(word)) != std::string::npos;
}

icBnetHttpError checkHeaders(const icBnetHttpRequest& request)
{
    if (request.method != icBnetHttpRequest::kGet)
        return {kHttpMethodNotAllowed, ""};
    if (!mentions(request, kUpgrade, kWebSocket))
        return {kHttpBadRequest, R"(Can "Upgrade" only to "websocket")"};
    if (!mentions(request, kConnection, kUpgrade))
        return {kHttpBadRequest, R"("Connection" must be "upgrade")"};
    const std::string text = request.getHeaderValue(kVersion);
    int version = 0;
    // Text without leading digits leaves the version at 0, which is not a known one, so a missing
    // header is refused as well.
    std::from_chars(text.data(), text.data() + text.size(), version);
    if (std::ranges::count(kKnownVersions, version) == 0)
        return {kHttpUpgradeRequired, "Sec-WebSocket-Version: 13"};
    return {};
}

} // namespace

icBnetHttpError icBnetWsUtil::handshake(const icBnetHttpRequest& request, icBnetHttpResponse& response)
{
    if (icBnetHttpError error = checkHeaders(request); error.statusCode != kHttpOk)
        return error;
    const std::string key = request.getHeaderValue(kKey);
    // The digest is encoded as its 20 raw bytes, which gives 28 characters; encoding its hex text
    // would not match what the client computes.
    const std::string accept = key.empty() ? "" : StringUtil::base64Encode(StringUtil::sha1Bin(key + kKeySuffix));
    response.statusCode = kHttpSwitchingProtocols;
    response.headers.insert({{kUpgrade, kWebSocket}, {kConnection, kUpgrade}, {"Sec-Websocket-Accept", accept}});
    // The client's first choice is accepted, so "chat, superchat" is answered with "chat".
    if (const auto protocols = StringUtil::split(request.getHeaderValue(kProtocol), ","); !protocols.empty())
        response.headers.emplace(kProtocol, protocols.front());
    return {};
}

void icBnetWsUtil::buildRequest(icBnetHttpRequest& request)
{
    std::string key(kKeySize, '\0');
    std::ranges::generate(key, [] { return static_cast<char>(support::Random::bits()); });
    // The URL is parsed before its schema and authority are read below.
    request.parseUrl();
    // The Origin header names a web origin, so "ws" turns into "http" and "wss" into "https",
    // while other schemas stay.
    const std::string schema = request.schema == "ws" ? "http" : request.schema == "wss" ? "https" : request.schema;
    request.headers.insert({{kUpgrade, kWebSocket},
                            {kConnection, kUpgrade},
                            {kProtocol, "chat"},
                            {kVersion, "13"},
                            {kKey, StringUtil::base64Encode(key)},
                            {"Origin", schema + "://" + request.authority()}});
}
