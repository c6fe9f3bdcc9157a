/*
 * Connects incoming bytes to callbacks looked up by path, with the host as the fallback.
 * PraserData feeds a connection's parser and closes the connection when parsing fails or, for
 * HTTP, when its read status is Complete. onRequest answers a plain request, while onWebsocket
 * performs the handshake, has the host replace the HTTP connection with a WebSocket one and hands
 * that the bytes left over. A path's check runs between the lookup and its callback.
 */
#include "net/server/BnetHttpServer.h"

#include "net/BnetServer.h"
#include "net/NetLog.h"
#include "net/server/BnetWsUtil.h"

namespace {

constexpr int kCloseAfterErrorMs = 1000;

} // namespace

void icBnetHttpServer::setHttpCallback(const std::string& path, HttpCallback callback, CheckCallback check)
{
    editRoute(path, check).http = callback;
}

void icBnetHttpServer::setWsCallback(const std::string& path, icBnetWsConnection::Callback callback,
                                     CheckCallback check)
{
    editRoute(path, check).webSocket = callback;
}

icBnetHttpServer::Route& icBnetHttpServer::editRoute(const std::string& path, CheckCallback check)
{
    // An unknown path gets an empty route here. Both setters edit the same entry, so adding a
    // WebSocket callback leaves the HTTP callback of that path in place.
    Route& route = m_routes[path];
    if (check)
        route.check = check;
    return route;
}

icBnetHttpServer::Route icBnetHttpServer::routeOf(const icBnetHttpRequest& request) const
{
    const auto found = m_routes.find(request.path);
    // An unknown path yields a Route whose pointers are all null, so callers test the member they
    // need rather than whether the path was found.
    return found != m_routes.end() ? found->second : Route();
}

void icBnetHttpServer::OnConnect(icBnetHttpConnection* connection)
{
    m_host->OnConnect(connection);
}
void icBnetHttpServer::OnDisconnect(icBnetHttpConnection* connection)
{
    m_host->OnDisconnect(connection);
}
void icBnetHttpServer::OnDisconnect(icBnetWsConnection* connection)
{
    m_host->OnDisconnect(connection);
}
int icBnetHttpServer::OnProcessPacket(icBnetWsConnection* connection, const icBnetWsPacket* packet)
{
    return m_host->OnProcessPacket(connection, packet);
}

void icBnetHttpServer::PraserData(icBnetHttpConnection* connection, std::string_view bytes)
{
    const int failure = connection->execute(bytes);
    if (failure != 0)
        netLog(kNetWarning, "Parser Http Error, Code: [%d]", failure);
    if (failure != 0 || connection->GetReadStatus() == icBnetHttpConnection::ReadStatus::Complete)
        connection->CloseSocket();
}

void icBnetHttpServer::PraserData(icBnetWsConnection* connection, std::string_view bytes)
{
    if (connection->onRead(bytes) < 0)
        connection->shutDown();
}

void icBnetHttpServer::onRequest(icBnetHttpConnection* connection, const icBnetHttpRequest& request)
{
    if (const HttpCallback callback = routeOf(request).http) {
        if (authRequest(connection, request))
            callback(connection, &request);
    } else if (m_host->OnProcessPacket(connection, &request) != 0) {
        // Any result but 0 from the host means that it did not take the request, which is then
        // answered with 404.
        onErrorReponse(connection, {kHttpNotFound, ""});
    }
}

void icBnetHttpServer::onWebsocket(icBnetHttpConnection* connection, const icBnetHttpRequest& request,
                                   std::string_view rest)
{
    const icBnetWsConnection::Callback callback = routeOf(request).webSocket;
    // The check has already sent its refusal at this point; the Complete status lets PraserData
    // close the socket once execute returns.
    if (callback && !authRequest(connection, request))
        return connection->SetReadStatus(icBnetHttpConnection::ReadStatus::Complete);

    icBnetHttpResponse response;
    if (const icBnetHttpError error = icBnetWsUtil::handshake(request, response); error.statusCode != kHttpOk)
        return onError(connection, error);
    // The 101 answer has to go out before the upgrade, because onOpen may run a callback that
    // sends frames at once.
    connection->send(response);
    const auto webSocket = std::make_shared<icBnetWsConnection>(this, callback);
    m_host->UpgradeWebsocket(connection, webSocket);
    // Open is reported before the leftover bytes are parsed, so a frame that came in the same read
    // as the request cannot be seen ahead of it. An empty rest does no harm, as onRead then just
    // waits.
    webSocket->onOpen(request);
    PraserData(webSocket.get(), rest);
}

bool icBnetHttpServer::authRequest(const icBnetHttpConnection* connection, const icBnetHttpRequest& request)
{
    const CheckCallback check = routeOf(request).check;
    // Without a check the verdict is a default icBnetHttpError, the same value with which a
    // successful handshake answers.
    const icBnetHttpError verdict = check ? check(request) : icBnetHttpError();
    if (verdict.statusCode != kHttpOk)
        onErrorReponse(connection, verdict);
    return verdict.statusCode == kHttpOk;
}

void icBnetHttpServer::onErrorReponse(const icBnetHttpConnection* connection, const icBnetHttpError& error)
{
    connection->send(error.statusCode, error.message);
}

void icBnetHttpServer::onError(const icBnetHttpConnection* connection, const icBnetHttpError& error)
{
    onErrorReponse(connection, error);
    connection->shutDown(kCloseAfterErrorMs);
}
