#include "net/server/BnetHttpMessages.h"

#include "support/Clock.h"
#include "support/StringUtil.h"

#include <fmt/chrono.h>
#include <http_parser.h>
#include <strings.h>

namespace {

constexpr std::uint16_t kPlainPort = 80;
constexpr std::uint16_t kSecurePort = 443;

void replaceHeader(HttpHeaders& headers, const std::string& name, std::string value)
{
    headers.erase(name);
    headers.emplace(name, std::move(value));
}

std::string render(std::string firstLine, const HttpHeaders& headers, const std::string& body)
{
    std::string text = std::move(firstLine) + "\r\n";
    for (const auto& [name, value] : headers)
        text += fmt::format("{}: {}\r\n", name, value);
    return std::move(text) + "\r\n" + body;
}

} // namespace

bool CaseKeyCmp::operator()(const std::string& a, const std::string& b) const
{
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

void icBnetHttpRequest::parseUrl()
{
    http_parser_url parts{};
    if (!schema.empty() || http_parser_parse_url(url.data(), url.size(), 0, &parts) != 0)
        return;
    for (const auto& [field, text] :
         {std::pair{UF_SCHEMA, &schema}, {UF_HOST, &host}, {UF_PATH, &path}, {UF_QUERY, &query}}) {
        if (parts.field_set & 1 << field)
            *text = url.substr(parts.field_data[field].off, parts.field_data[field].len);
    }
    const std::string lowerSchema = StringUtil::lower(schema);
    const bool secure = lowerSchema == "https" || lowerSchema == "wss";
    port = parts.field_set & 1 << UF_PORT ? parts.port : secure ? kSecurePort : kPlainPort;
    parseQuery();
}

void icBnetHttpRequest::parseQuery()
{
    if (!params.empty())
        return;
    for (const std::string& parameter : StringUtil::split(query, "&")) {
        const auto pieces = StringUtil::split(parameter, "=");
        if (pieces.size() == 1 || pieces.size() == 2)
            params.emplace(icBnetHttpUtil::unescape(pieces[0]),
                           pieces.size() == 2 ? icBnetHttpUtil::unescape(pieces[1]) : "");
    }
}

std::string icBnetHttpRequest::getHeaderValue(const std::string& name) const
{
    const auto [first, last] = headers.equal_range(name);
    return first != last ? first->second : "";
}

std::string icBnetHttpRequest::authority() const
{
    return port == kPlainPort || port == kSecurePort ? host : fmt::format("{}:{}", host, port);
}

std::string icBnetHttpRequest::dump()
{
    parseUrl();
    if (path.empty())
        path.push_back('/');
    replaceHeader(headers, "Host", authority());
    if (method == kPost || method == kPut)
        replaceHeader(headers, "Content-Length", std::to_string(body.size()));
    const std::string target = query.empty() ? path : path + '?' + query;
    return render(
        fmt::format("{} {} HTTP/{}.{}", icBnetHttpUtil::methodStr(method), target, majorVersion, minorVersion), headers,
        body);
}

icBnetHttpResponse::icBnetHttpResponse(int code, HttpHeaders responseHeaders, std::string responseBody)
    : statusCode(code), body(std::move(responseBody)), headers(std::move(responseHeaders))
{}

void icBnetHttpResponse::enableDate()
{
    const std::time_t now = support::Clock::seconds();
    headers.emplace("Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(now)));
}

std::string icBnetHttpResponse::dump() const
{
    HttpHeaders all = headers;
    replaceHeader(all, "Content-Length", std::to_string(body.size()));
    return render(fmt::format("HTTP/1.1 {} {}", statusCode, icBnetHttpUtil::codeReason(statusCode)), all, body);
}
