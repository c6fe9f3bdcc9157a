#pragma once

#include "net/server/BnetHttpConnection.h"
#include "net/server/BnetWsConnection.h"

class icBnetServer;

/// Routes HTTP requests and WebSocket upgrades by their exact path. What has no route is offered to the host. A route
/// must answer before it returns, because its connection is closed afterwards.
class icBnetHttpServer {
public:
    using HttpCallback = void (*)(const icBnetHttpConnection*, const icBnetHttpRequest*);
    /// Runs before the route of its path. Any code but 200 is sent as the answer instead.
    using CheckCallback = icBnetHttpError (*)(const icBnetHttpRequest&);

    explicit icBnetHttpServer(icBnetServer* host) : m_host(host) {}
    virtual ~icBnetHttpServer() = default;

    /// A path has one check, which its HTTP and its WebSocket route share; giving none keeps the present one.
    void setHttpCallback(const std::string& path, HttpCallback callback, CheckCallback check = nullptr);
    void setWsCallback(const std::string& path, icBnetWsConnection::Callback callback, CheckCallback check = nullptr);
    icBnetServer* GetTcpServer() const { return m_host; }

    // These lead to the host.
    virtual void OnConnect(icBnetHttpConnection* connection);
    virtual void OnDisconnect(icBnetHttpConnection* connection);
    virtual void OnDisconnect(icBnetWsConnection* connection);
    int OnProcessPacket(icBnetWsConnection* connection, const icBnetWsPacket* packet);

    /// Parses what a read has brought.
    void PraserData(icBnetHttpConnection* connection, std::string_view bytes);
    void PraserData(icBnetWsConnection* connection, std::string_view bytes);

    void onRequest(icBnetHttpConnection* connection, const icBnetHttpRequest& request);
    /// `rest` holds the bytes that came behind the request.
    void onWebsocket(icBnetHttpConnection* connection, const icBnetHttpRequest& request, std::string_view rest);
    void onErrorReponse(const icBnetHttpConnection* connection, const icBnetHttpError& error);
    /// Answers, and closes a second later.
    void onError(const icBnetHttpConnection* connection, const icBnetHttpError& error);

private:
    struct Route {
        HttpCallback http = nullptr;
        icBnetWsConnection::Callback webSocket = nullptr;
        CheckCallback check = nullptr;
    };

    Route& editRoute(const std::string& path, CheckCallback check);
    Route routeOf(const icBnetHttpRequest& request) const;
    bool authRequest(const icBnetHttpConnection* connection, const icBnetHttpRequest& request);

    icBnetServer* m_host;
    std::map<std::string, Route> m_routes;
};
