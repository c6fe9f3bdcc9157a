/*
 * Stateless text helpers for HTTP: reason phrases, method names, percent-encoding both ways and
 * the spelling of header names. Because escape also encodes the percent sign itself, unescape
 * restores exactly the bytes that escape was given. The parser passes each header name through
 * normalizeHeader, so code that looks headers up has to use the same spelling.
 */
#include "net/server/BnetHttpUtil.h"

#include "support/StringUtil.h"

#include <fmt/format.h>
#include <http_parser.h>

#include <cctype>
#include <charconv>

namespace {

// codeReason searches this table from the top, and a code that is not listed gets "Unknown Error".
constexpr std::pair<int, const char*> kReasons[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {307, "Temporary Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Time-out"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Request Entity Too Large"},
    {414, "Request-URI Too Large"},
    {415, "Unsupported Media Type"},
    {416, "Requested range not satisfiable"},
    {417, "Expectation Failed"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Time-out"},
    {505, "HTTP Version not supported"},
};

} // namespace

const char* icBnetHttpUtil::codeReason(int code)
{
    for (const auto& [known, reason] : kReasons) {
        if (known == code)
            return reason;
    }
    return "Unknown Error";
}

const char* icBnetHttpUtil::methodStr(unsigned char method)
{
    return http_method_str(static_cast<http_method>(method));
}

std::string icBnetHttpUtil::escape(std::string_view text)
{
    std::string escaped;
    // The byte is unsigned because std::isalnum is undefined for negative values. The 0x80 bound
    // keeps a locale from passing other bytes as letters: "a b" becomes "a%20b", and the bytes C3
    // A9 become "%C3%A9".
    for (const unsigned char byte : text)
        escaped +=
            byte < 0x80 && std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    return escaped;
}

std::string icBnetHttpUtil::unescape(std::string_view text)
{
    constexpr std::size_t kEscapeSize = 3;
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        // The number must end exactly behind the second digit. "%41" gives "A", but in "%4G"
        // from_chars stops after one digit, so the "%" is copied as it is and the "4" is looked at
        // next.
        const bool isEscape =
            text.size() >= kEscapeSize && text.front() == '%' &&
            std::from_chars(text.data() + 1, text.data() + kEscapeSize, byte, 16).ptr == text.data() + kEscapeSize;
        plain += isEscape ? static_cast<char>(byte) : text.front();
        // At least one character is removed in each round, so the loop ends on any input.
        text.remove_prefix(isEscape ? kEscapeSize : 1);
    }
    return plain;
}

std::string icBnetHttpUtil::normalizeHeader(std::string_view name)
{
    std::string normal = StringUtil::lower(name);
    for (std::size_t i = 0; i < normal.size(); ++i) {
        // Capitals go to the first character and to each one behind a hyphen, so
        // "sec-websocket-key" becomes "Sec-Websocket-Key", with a small "s" in the middle.
        if (i == 0 || normal[i - 1] == '-')
            normal[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(normal[i])));
    }
    return normal;
}
