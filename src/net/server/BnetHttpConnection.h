#pragma once

#include "net/server/BnetHandler.h"
#include "net/server/BnetHttpParser.h"

class icBnetHttpServer;

/// A connection that speaks HTTP. It serves one request and is then closed, or handed over to a WebSocket connection.
class icBnetHttpConnection final : public icBnetHttpParser, public icBnetHandler {
public:
    enum class ReadStatus { Reading = 1, Upgrade = 2, Complete = 3 };

    static constexpr std::size_t ms_maxBodySize = 10 << 20;
    static constexpr std::size_t ms_maxHeaderSize = 80 << 10;

    explicit icBnetHttpConnection(icBnetHttpServer* routes) : m_routes(routes) {}

    void send(const std::string& raw) const { Send(raw.data(), raw.size()); }
    void send(const icBnetHttpResponse& response) const { send(response.dump()); }
    void send(int code, const std::string& body = "", const HttpHeaders& headers = {}) const;

    const icBnetHttpRequest& GetRequest() const { return m_request; }
    ReadStatus GetReadStatus() const { return m_readStatus; }
    void SetReadStatus(ReadStatus status) { m_readStatus = status; }

private:
    int onUrl(std::string_view piece) override;
    void onHeader(const std::string& name, const std::string& value) override;
    int onHeadersComplete() override;
    int onBody(std::string_view piece) override;
    int onMessageComplete() override;
    void onUpgrade(std::string_view rest) override;
    void onError(const icBnetHttpError& error) override;

    icBnetHttpServer* m_routes;
    icBnetHttpRequest m_request;
    ReadStatus m_readStatus = ReadStatus::Reading;
};
