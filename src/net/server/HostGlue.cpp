/*
 * Passes connect, data and disconnect events on to the server behind the opaque host pointer,
 * choosing the target by the connection's kind. Connecting attaches a new handler to the record,
 * data is handed on together with that handler, and disconnecting tells the host first and
 * detaches the handler last. The static casts check nothing, so a record's kind and the class of
 * its handler must change together.
 */
#include "net/server/HostGlue.h"

#include "net/BnetPacket.h"
#include "net/BnetServer.h"
#include "net/NetLog.h"
#include "net/server/BnetHttpConnection.h"
#include "net/server/BnetHttpServer.h"
#include "net/server/BnetWsConnection.h"
#include "net/server/ServerClient.h"

namespace {

using Kind = serverClient::Kind;

icBnetServer& hostOf(void* host)
{
    return *static_cast<icBnetServer*>(host);
}
icBnetHttpServer& routesOf(void* host)
{
    return *hostOf(host).GetHttpServer();
}
auto* asHttp(icBnetHandler* handler)
{
    return static_cast<icBnetHttpConnection*>(handler);
}
auto* asWebSocket(icBnetHandler* handler)
{
    return static_cast<icBnetWsConnection*>(handler);
}

const char* labelOf(Kind kind)
{
    return kind == Kind::Http ? "Http " : kind == Kind::WebSocket ? "WebSocket " : "";
}

int ProcessData(icBnetServer& host, icBnetHandler* handler, std::string_view frame)
{
    // An empty frame counts as handled and keeps the connection, while a frame that cannot be
    // copied gives -1, which closes it.
    if (frame.empty())
        return 0;
    icBnetPacket packet;
    return packet.Copy(frame.data(), static_cast<int>(frame.size())) ? host.OnProcessPacket(handler, &packet) : -1;
}

} // namespace

void attachHandler(serverClient* client, std::shared_ptr<icBnetHandler> handler)
{
    // The old handler may outlive this call through another share, so its link to the record is
    // cut before the new one takes over.
    if (client->handler)
        client->handler->SetContext(nullptr);
    client->handler = std::move(handler);
    if (client->handler) {
        client->handler->SetID(static_cast<int>(client->id));
        client->handler->SetSocketFD(client->socket.get());
        client->handler->SetContext(client);
        client->handler->StartIdleTimer();
    }
}

void handle_net_onconnect(void* host, serverClient* client)
{
    netLog(kNetWarning, "%sfd:%d Onconnect", labelOf(client->kind), client->socket.get());
    if (client->kind == Kind::Http) {
        attachHandler(client, std::make_shared<icBnetHttpConnection>(&routesOf(host)));
        routesOf(host).OnConnect(asHttp(client->handler.get()));
    } else {
        attachHandler(client, std::make_shared<icBnetHandler>());
        hostOf(host).OnConnect(client->handler.get());
    }
}

int handle_net_packet(void* host, serverClient* client, std::string_view bytes)
{
    // This share keeps the handler alive to the end of the call, even if attachHandler drops the
    // record's own share meanwhile.
    const std::shared_ptr<icBnetHandler> handler = client->handler;
    handler->StartIdleTimer();
    if (client->kind == Kind::Binary)
        return ProcessData(hostOf(host), handler.get(), bytes);
    if (client->kind == Kind::Http)
        routesOf(host).PraserData(asHttp(handler.get()), bytes);
    else
        routesOf(host).PraserData(asWebSocket(handler.get()), bytes);
    return 0;
}

void handle_net_disconnect(void* host, serverClient* client)
{
    icBnetHandler* handler = client->handler.get();
    const int fd = client->socket.get();
    if (!handler)
        return netLog(kNetWarning, "Disconnect Error, netHandler NULL, fd:%d Disconnect", fd);
    if (client->kind == Kind::Http)
        routesOf(host).OnDisconnect(asHttp(handler));
    else if (client->kind == Kind::WebSocket)
        routesOf(host).OnDisconnect(asWebSocket(handler));
    else
        hostOf(host).OnDisconnect(handler);
    // Comes after the host's callbacks, which still need the handler's link to the record. A
    // second disconnect then finds no handler and only logs.
    attachHandler(client, nullptr);
    netLog(kNetWarning, "%sfd:%d Disconnect", labelOf(client->kind), fd);
}
