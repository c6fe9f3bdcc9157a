#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    std::string url{};
    HttpMethod method = HttpMethod::Get;
    /// Whole header lines, such as "Content-Type: text/plain".
    std::vector<std::string> headers{};
    std::string body{};
    /// For the whole transfer.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// A longer response fails.
    std::size_t sizeLimit = std::size_t{16} << 20;
};

struct HttpResponse {
    /// The address that answered, after redirections.
    std::string url;
    /// 0 when no complete answer came.
    int status = 0;
    std::string body;
    /// Why the request failed, in a few words; empty on success.
    std::string error;

    bool succeeded() const { return error.empty(); }
};

/// HTTP and HTTPS transfers; every other scheme fails, also as the target of a redirection. A status outside 200 to
/// 299 counts as a failure.
namespace http {

using Completion = std::function<void(const HttpResponse&)>;

/// Transfers in the background. The completion runs later on the main thread, and is destroyed there too, so it may
/// hold references to nodes.
void send(HttpRequest request, Completion completion);

/// Transfers now and blocks, for work that is in the background already. It gives up when the engine shuts down.
HttpResponse perform(const HttpRequest& request);

/// Opens the transfer library on another thread, so that the first transfer need not wait for it.
void openLibraryAhead();

} // namespace http
} // namespace engine
