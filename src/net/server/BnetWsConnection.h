#pragma once

#include "net/server/BnetHandler.h"
#include "net/server/BnetWsParser.h"

class icBnetHttpServer;

/// An event of a WebSocket connection that has no route, as the host receives it.
class icBnetWsPacket {
public:
    const void* data;
    WsEvent event;
};

/// A connection that was upgraded to WebSocket. Its events go to its route, or else to the host.
class icBnetWsConnection final : public icBnetHandler, public icBnetWsParser {
public:
    using Callback = void (*)(const icBnetWsConnection* connection, WsEvent event, const void* data);

    icBnetWsConnection(icBnetHttpServer* routes, Callback callback) : m_routes(routes), m_callback(callback) {}

    void shutDown() const { CloseSocket(); }
    void shutDown(int milliseconds) const override { icBnetHandler::shutDown(milliseconds); }

private:
    void handleWsPacket(WsEvent event, const void* data) override;
    int SendWebSocketData(const char* bytes, std::size_t count) const override { return Send(bytes, count); }

    icBnetHttpServer* m_routes;
    Callback m_callback;
};
