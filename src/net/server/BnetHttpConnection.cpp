#include "net/server/BnetHttpConnection.h"

#include "net/server/BnetHttpServer.h"

#include <http_parser.h>

void icBnetHttpConnection::send(int code, const std::string& body, const HttpHeaders& headers) const
{
    send(icBnetHttpResponse(code, headers, body));
}

int icBnetHttpConnection::onUrl(std::string_view piece)
{
    m_request.url += piece;
    return 0;
}

void icBnetHttpConnection::onHeader(const std::string& name, const std::string& value)
{
    if (parser().nread < ms_maxHeaderSize)
        m_request.headers.emplace(name, value);
    else
        markTooLarge();
}

int icBnetHttpConnection::onHeadersComplete()
{
    m_request.majorVersion = parser().http_major;
    m_request.minorVersion = parser().http_minor;
    m_request.method = parser().method;
    m_request.parseUrl();
    return 0;
}

int icBnetHttpConnection::onBody(std::string_view piece)
{
    if (m_request.body.size() + piece.size() > ms_maxBodySize) {
        markTooLarge();
        return -1;
    }
    m_request.body += piece;
    return 0;
}

int icBnetHttpConnection::onMessageComplete()
{
    SetReadStatus(ReadStatus::Complete);
    m_routes->onRequest(this, m_request);
    return 0;
}

void icBnetHttpConnection::onUpgrade(std::string_view rest)
{
    SetReadStatus(ReadStatus::Upgrade);
    m_routes->onWebsocket(this, m_request, rest);
}

void icBnetHttpConnection::onError(const icBnetHttpError& error)
{
    m_routes->onErrorReponse(this, error);
}
