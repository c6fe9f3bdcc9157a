#pragma once

#include "server/Options.h"
#include "server/web/PayDesk.h"

#include <memory>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace server {

constexpr const char* kUploadPath = "/avatar";
constexpr const char* kPayPath = "/pay";

/// The HTTP side: avatar uploads and the heads they become, the payment page, and the files of the hot update.
/// It answers on threads of its own for as long as it lives, and shares only the pay desk with the game side.
class WebServer {
public:
    WebServer(const Options& options, int port, PayDesk& payDesk);
    ~WebServer();

    /// Such as "http://127.0.0.1:19093".
    const std::string& address() const { return m_address; }
    /// Whether the address is that of an uploaded head that is still here, exactly as the upload gave it.
    bool storesHead(std::string_view address) const;
    std::filesystem::path updateFolder() const { return m_options.dataFolder / "update"; }

private:
    std::filesystem::path headFolder() const { return m_options.dataFolder / "heads"; }
    void addRoutes();
    void storeAvatar(const httplib::Request& request, httplib::Response& response) const;
    void showOrder(const httplib::Request& request, httplib::Response& response) const;
    void payOrder(const httplib::Request& request, httplib::Response& response) const;

    const Options m_options;
    const std::string m_address;
    PayDesk& m_payDesk;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
};

} // namespace server
