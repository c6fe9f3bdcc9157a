/*
 * Serves avatar uploads, stored heads, update files and the payment pages over HTTP on the
 * loopback address. The constructor registers the routes, binds the port and starts the listening
 * thread, and the destructor stops and joins it. An upload becomes a file in the head folder,
 * whose address storesHead can later confirm. The payment pages go through the pay desk: showOrder
 * displays an order and links to payOrder, which marks it as paid. Handlers run on several threads
 * at once, so they change nothing in the server object itself.
 */
#include "server/web/WebServer.h"

#include "server/Json.h"
#include "server/accounts/Secrets.h"
#include "server/hall/Texts.h"
#include "server/transport/Listener.h"
#include "server/web/Updates.h"
#include "support/StringUtil.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace server {
namespace {

constexpr std::size_t kThreadCount = 4;
// The limit of 16 MiB covers the whole request body, so the other form parts and the boundaries
// count too.
constexpr std::size_t kMaxUploadBytes = 16 * 1024 * 1024;
constexpr int kHighestPort = 65535;
constexpr int kNotFound = 404;
constexpr const char* kConfirmPath = "/pay/confirm";
constexpr const char* kHeadsPath = "/heads/";

/// The extension that fits a picture's first bytes; empty for anything that is no picture.
std::string pictureExtension(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return "jpg";
    return bytes.starts_with("\x89PNG") ? "png" : "";
}

/// A name as an upload gives it: hex digits and the extension of a picture.
bool isHeadName(std::string_view name)
{
    const std::size_t dot = name.find('.');
    // Without a dot the stem is the whole name and the extension is empty, so the name is refused.
    // Only the first dot splits: "ab.c.png" has the extension "c.png" and fails as well. A slash
    // can appear in neither part, which keeps an accepted name directly inside the head folder.
    const std::string_view stem = name.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot + 1);
    return !stem.empty() &&
           std::ranges::all_of(stem, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }) &&
           (extension == "jpg" || extension == "png");
}

/// The form has two parts named "avatar"; the picture is the one with a file name.
std::string uploadedPicture(const httplib::Request& request)
{
    for (const auto& [name, part] : request.files)
        if (name == "avatar" && !part.filename.empty())
            return part.content;
    return {};
}

// Heading and body are inserted as they are, so callers pass them ready for HTML.
void sendPage(httplib::Response& response, std::string_view heading, std::string_view body)
{
    response.set_content(fmt::format("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Velmora Pay</title>"
                                     "</head><body><h1>{}</h1>{}</body></html>\n",
                                     heading, body),
                         "text/html; charset=utf-8");
}

void sendUnknownOrder(httplib::Response& response)
{
    response.status = kNotFound;
    sendPage(response, "Unknown order", "<p>Close this page and choose the item again.</p>");
}

} // namespace

WebServer::WebServer(const Options& options, int port, PayDesk& payDesk)
    : m_options(options), m_address(fmt::format("http://{}:{}", kLoopback, port)), m_payDesk(payDesk),
      m_http(std::make_unique<httplib::Server>())
{
    // The library takes ownership of the pool and deletes it when listening ends.
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    // An idle kept-alive connection would hold up the shutdown.
    m_http->set_keep_alive_max_count(1);
    m_http->set_payload_max_length(kMaxUploadBytes);
    m_http->set_tcp_nodelay(true);
    // The library's default would let a second server share the port.
    m_http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    addRoutes();

    // Binding on the caller's thread lets a port that is taken or out of range throw from the
    // constructor. The throw must come before the thread starts, because the destructor that joins
    // it does not run for an object that was never fully built.
    if (port > kHighestPort || !m_http->bind_to_port(kLoopback, port))
        throw PortUnavailable(port);
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    // A stop that comes before the thread has begun to listen would be lost.
    while (!m_http->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer()
{
    // The stop makes listen_after_bind return; without it the join would wait forever. The join is
    // needed in turn, since destroying a joinable thread ends the program.
    m_http->stop();
    m_thread.join();
}

void WebServer::addRoutes()
{
    // The folders must exist first, because the library refuses to mount a directory that is
    // missing.
    std::filesystem::create_directories(headFolder());
    std::filesystem::create_directories(updateFolder());
    m_http->set_mount_point(kHeadsPath, headFolder().string());
    m_http->set_mount_point("/update/", updateFolder().string());
    // Mounted files are tried before handlers, so this answer is given only until addToUpdate has
    // written a real manifest to the folder.
    m_http->Get("/update/project.manifest",
                [](const auto&, auto& response) { response.set_content(emptyManifest(), "application/json"); });
    m_http->Post(kUploadPath, [this](const httplib::Request& request, httplib::Response& response) {
        storeAvatar(request, response);
    });
    m_http->Get(kPayPath, [this](const auto& request, auto& response) { showOrder(request, response); });
    m_http->Get(kConfirmPath, [this](const auto& request, auto& response) { payOrder(request, response); });
}

bool WebServer::storesHead(std::string_view address) const
{
    const std::string folder = m_address + kHeadsPath;
    if (!address.starts_with(folder))
        return false;
    const std::string_view name = address.substr(folder.size());
    return isHeadName(name) && std::filesystem::is_regular_file(headFolder() / name);
}

void WebServer::storeAvatar(const httplib::Request& request, httplib::Response& response) const
{
    // The digest covers the text of the uid part followed by the salt, in the same order as
    // avatarUploadRequest builds it.
    const std::string signature = StringUtil::md5Hex32(request.get_file_value("uid").content + m_options.uploadSalt);
    const std::string picture = uploadedPicture(request);
    const std::string extension = pictureExtension(picture);

    Json::Value reply;
    // Failure is the starting value, so the refusing branches only add their reason. The client
    // learns of a refusal from "ret", as the HTTP status is not changed.
    reply["ret"] = kFailure;
    if (request.get_file_value("md5").content != signature) {
        reply["data"] = "Wrong signature";
    } else if (extension.empty()) {
        reply["data"] = "Not a picture";
    } else {
        // A name that was never used, so that no client shows a cached older head.
        const std::string name = fmt::format("{}.{}", newSecret(), extension);
        writeFile(headFolder() / name, picture);
        reply["ret"] = kSuccess;
        reply["data"] = m_address + kHeadsPath + name;
    }
    response.set_content(jsonText(reply), "application/json");
}

void WebServer::showOrder(const httplib::Request& request, httplib::Response& response) const
{
    const std::optional<Order> order = m_payDesk.find(request.get_param_value("order"));
    if (!order)
        return sendUnknownOrder(response);
    const Purchase& purchase = order->purchase;
    const auto text = [&](Text which) { return textFor(which, order->language); };
    const Text goods = purchase.currency == Currency::Chips ? Text::ChipsOrder : Text::DiamondsOrder;
    // The format comes from the texts of the order's language and is known only at run time, hence
    // fmt::runtime. A text whose placeholders do not fit the value throws here instead of failing
    // to compile.
    sendPage(response, fmt::format(fmt::runtime(text(goods)), purchase.amount),
             fmt::format("<p>{}</p><hr><p><a id=\"pay\" href=\"{}{}?order={}\">{}</a></p>", text(Text::PlayMoneyNotice),
                         m_address, kConfirmPath, order->code,
                         fmt::format(fmt::runtime(text(Text::PayLink)), purchase.price)));
}

void WebServer::payOrder(const httplib::Request& request, httplib::Response& response) const
{
    const std::optional<Order> order = m_payDesk.find(request.get_param_value("order"));
    // A request without "card" reads as an empty number, which equals that of an order without a
    // card, so the link made by showOrder is enough to pay it. An order for a prepaid card needs
    // the same number in the request. An unknown code and a wrong card get the same page.
    if (!order || !m_payDesk.pay(order->code, request.get_param_value("card")))
        return sendUnknownOrder(response);
    sendPage(response, textFor(Text::OrderPaid, order->language), "");
}

} // namespace server
