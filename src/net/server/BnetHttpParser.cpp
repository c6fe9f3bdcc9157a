/*
 * Feeds the bytes of one request to http_parser and turns its C callbacks into calls on the owning
 * object. execute passes in each piece, and the settings table routes events through onEvent or
 * onData, which find the object in the parser's data pointer. Header names and values may come in
 * fragments, so a pair is held back until the next name or the end of the headers proves it
 * complete. The end of the message pauses the parser, and execute counts that pause as success.
 */
#include "net/server/BnetHttpParser.h"

#include "net/NetLog.h"

#include <http_parser.h>

namespace {

template <int (icBnetHttpParser::*report)()>
int onEvent(http_parser* parser)
{
    return (static_cast<icBnetHttpParser*>(parser->data)->*report)();
}

template <int (icBnetHttpParser::*report)(std::string_view)>
int onData(http_parser* parser, const char* bytes, std::size_t count)
{
    return (static_cast<icBnetHttpParser*>(parser->data)->*report)({bytes, count});
}

} // namespace

icBnetHttpParser::icBnetHttpParser() : m_parser(std::make_unique<http_parser>())
{
    http_parser_init(m_parser.get(), HTTP_REQUEST);
    // The callbacks reach the object through this address, so it must not move; the declared
    // destructor and the unique_ptr member rule out moves and copies.
    m_parser->data = this;
}

icBnetHttpParser::~icBnetHttpParser() = default;

const http_parser_settings& icBnetHttpParser::HttpParserSettings()
{
    static constexpr http_parser_settings ms_settings{
        .on_message_begin = onEvent<&icBnetHttpParser::onMessageBegin>,
        .on_url = onData<&icBnetHttpParser::onUrl>,
        .on_header_field = onData<&icBnetHttpParser::onField>,
        .on_header_value = onData<&icBnetHttpParser::onValue>,
        .on_headers_complete = onEvent<&icBnetHttpParser::finishHeaders>,
        .on_body = onData<&icBnetHttpParser::onBody>,
        .on_message_complete = onEvent<&icBnetHttpParser::finishMessage>,
    };
    return ms_settings;
}

int icBnetHttpParser::execute(std::string_view bytes)
{
    // No bytes would mean the end of the stream to the parser, which is paused once it has seen its one request.
    if (bytes.empty() || HTTP_PARSER_ERRNO(m_parser) == HPE_PAUSED)
        return 0;
    const std::size_t parsed = http_parser_execute(m_parser.get(), &HttpParserSettings(), bytes.data(), bytes.size());
    const http_errno error = HTTP_PARSER_ERRNO(m_parser);
    // The parser stops right behind an upgrade request, so with 200 bytes given and 180 parsed,
    // the last 20 go to onUpgrade.
    if (error == HPE_PAUSED && m_parser->upgrade)
        onUpgrade(bytes.substr(parsed));
    if (error == HPE_OK || error == HPE_PAUSED)
        return 0;
    netLog(kNetWarning, "parser error %s", http_errno_description(error));
    onError({m_errorStatus, http_errno_description(error)});
    return m_errorStatus;
}

int icBnetHttpParser::onField(std::string_view piece)
{
    // A name piece after a value starts a new header, while "Ho" followed by "st" simply joins to
    // "Host".
    if (m_lastWasValue)
        finishHeader();
    m_field += piece;
    return 0;
}

int icBnetHttpParser::onValue(std::string_view piece)
{
    m_value += piece;
    m_lastWasValue = true;
    return 0;
}

void icBnetHttpParser::finishHeader()
{
    // The name is empty when a request has no headers at all, as finishHeaders calls this
    // regardless.
    if (!m_field.empty())
        onHeader(icBnetHttpUtil::normalizeHeader(m_field), m_value);
    m_field.clear();
    m_value.clear();
    m_lastWasValue = false;
}

int icBnetHttpParser::finishHeaders()
{
    finishHeader();
    // http_parser gives 1 and 2 from this callback meanings of their own, so every failure is
    // mapped to -1.
    return onHeadersComplete() == 0 ? 0 : -1;
}

int icBnetHttpParser::finishMessage()
{
    // Keeps a following request in the same read from being parsed. A result other than 0 from
    // onMessageComplete replaces the pause with a callback error, which execute then reports.
    http_parser_pause(m_parser.get(), 1);
    return m_parser->upgrade ? 0 : onMessageComplete();
}
