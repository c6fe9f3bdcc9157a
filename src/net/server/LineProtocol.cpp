/*
 * Splits input lines into arguments and builds typed reply lines on top of addReply. A request is
 * taken from the client's query only once its line feed has arrived, and a malformed one queues an
 * error and then marks the client for closing. The single-line replies pass through addLine, which
 * supplies the ending, while bulk bytes go out untouched behind their length.
 */
#include "net/server/LineProtocol.h"

#include "net/NetLog.h"
#include "net/server/ServerClient.h"
#include "support/Str.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace {

// Limits only the input that waits without a line feed.
constexpr std::size_t kMaxLineSize = 65536;

void addLine(serverClient* client, std::string_view prefix, std::string_view text)
{
    std::string line = fmt::format("{}{}", prefix, text);
    // A break inside the text would end the reply early and make the rest look like another one,
    // so "a\nb" is sent as "a b".
    std::ranges::replace_if(
        line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    addReply(client, line + "\r\n");
}

void addReplyLongLongWithPrefix(serverClient* client, long long number, std::string_view prefix)
{
    addLine(client, prefix, std::to_string(number));
}

[[gnu::format(printf, 1, 0)]] icStr formatted(const char* format, va_list arguments)
{
    icStr text;
    vsprintf(text, format, arguments);
    return text;
}

std::nullopt_t setProtocolErrorFromClient(serverClient* client, std::string_view reason)
{
    // The error has to be queued before closeAfterReply is set, because output is refused from
    // then on.
    addReplyError(client, reason);
    netLog(kNetVerbose, "Protocol error from client: %s", catClientInfoString("", client).c_str());
    client->closeAfterReply = true;
    return std::nullopt;
}

/// Nothing when a quote stays open.
std::optional<std::vector<std::string>> splitArguments(std::string_view line)
{
    // Quotes group characters but do not delimit arguments: set "a b"c gives the two arguments set
    // and a bc. A pair of quotes with nothing inside gives an empty argument, and the other kind
    // of quote is an ordinary character within a quoted part.
    std::vector<std::string> arguments;
    bool inArgument = false;
    char quote = 0;
    for (const char c : line) {
        if (!quote && std::isspace(static_cast<unsigned char>(c))) {
            inArgument = false;
            continue;
        }
        if (!std::exchange(inArgument, true))
            arguments.emplace_back();
        if (quote ? c == quote : c == '"' || c == '\'')
            quote = quote ? 0 : c;
        else
            arguments.back() += c;
    }
    return quote ? std::nullopt : std::optional(arguments);
}

} // namespace

std::optional<std::vector<std::string>> processInlineBuffer(serverClient* client)
{
    const std::size_t end = client->query.find('\n');
    if (end == std::string::npos) {
        if (client->query.size() > kMaxLineSize)
            return setProtocolErrorFromClient(client, "Protocol error: too big inline request");
        return std::nullopt;
    }
    // A carriage return before the line feed counts as a blank and vanishes. A blank line gives an
    // empty vector, which differs from the empty optional of an incomplete or bad line.
    auto arguments = splitArguments(std::string_view(client->query).substr(0, end));
    // The arguments are copies, so the line can go, and it goes even when it was bad.
    client->query.erase(0, end + 1);
    return arguments ? arguments : setProtocolErrorFromClient(client, "Protocol error: unbalanced quotes in request");
}

void addReplyError(serverClient* client, std::string_view text)
{
    addLine(client, "-ERR ", text);
}
void addReplyStatus(serverClient* client, std::string_view text)
{
    addLine(client, "+", text);
}
void addReplyErrorFormat(serverClient* client, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    addReplyError(client, formatted(format, arguments).c_str());
    va_end(arguments);
}
void addReplyStatusFormat(serverClient* client, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    addReplyStatus(client, formatted(format, arguments).c_str());
    va_end(arguments);
}
void addReplyLongLong(serverClient* client, long long number)
{
    addReplyLongLongWithPrefix(client, number, ":");
}
void addReplyMultiBulkLen(serverClient* client, long long count)
{
    addReplyLongLongWithPrefix(client, count, "*");
}
void addReplyBulkLen(serverClient* client, std::string_view bytes)
{
    addReplyLongLongWithPrefix(client, std::ssize(bytes), "$");
}
void addReplyBulk(serverClient* client, std::string_view bytes)
{
    // The length counts the payload without its closing CR LF: "hey" becomes "$3\r\nhey\r\n".
    addReplyBulkLen(client, bytes);
    addReply(client, bytes);
    addReply(client, "\r\n");
}
void addReplyBulkCString(serverClient* client, const char* text)
{
    text ? addReplyBulk(client, text) : addLine(client, "$", "-1");
}
void addReplyBulkLongLong(serverClient* client, long long number)
{
    addReplyBulk(client, std::to_string(number));
}
void addReplyDouble(serverClient* client, double number)
{
    // Seventeen significant digits are enough to read back the same double.
    addReplyBulk(client, fmt::format("{:.17g}", number));
}

std::string* addDeferredMultiBulkLength(serverClient* client)
{
    // The write handler must be arranged before the empty chunk is added, since pending output is
    // taken as a sign that it is registered. The list keeps the chunk's address valid while later
    // replies are appended behind it.
    return client->closeAfterReply || prepareClientToWriteBnet(client) != 0 ? nullptr
                                                                            : &client->replyList.emplace_back();
}

void setDeferredMultiBulkLength(std::string* placeholder, long long count)
{
    if (placeholder)
        *placeholder = fmt::format("*{}\r\n", count);
}
