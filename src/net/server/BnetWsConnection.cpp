/*
 * Hands each WebSocket event to the route's callback or, without one, to the host.
 */
#include "net/server/BnetWsConnection.h"

#include "net/server/BnetHttpServer.h"

void icBnetWsConnection::handleWsPacket(WsEvent event, const void* data)
{
    if (m_callback)
        return m_callback(this, event, data);
    const icBnetWsPacket packet{data, event};
    m_routes->OnProcessPacket(this, &packet);
}
