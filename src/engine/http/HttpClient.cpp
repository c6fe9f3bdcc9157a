/*
 * Carries out HTTP requests through libcurl, whose functions are reached with CURL_LATE. send()
 * gives perform() to the background network lane and hands the response on to the completion;
 * perform() itself blocks its caller while it sets up a transfer, drives it and turns the outcome
 * into an HttpResponse. A failed request comes back with text in the response's error field, and a
 * running transfer is dropped once background::isStopping() holds.
 */
#include "engine/http/HttpClient.h"

#include "engine/core/Background.h"
#include "engine/http/Curl.h"
#include "engine/http/WebAddress.h"

#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <mutex>

namespace engine::http {
namespace {

constexpr long kConnectTimeoutMs = 10'000;
constexpr long kMostRedirections = 5;
/// How soon a stalled transfer notices the shutdown.
constexpr int kPollMs = 20;
constexpr const char* kSchemes = "http,https";

struct Download {
    std::size_t limit;
    std::string body;
    bool tooLarge = false;
};

std::size_t receive(char* data, std::size_t /*itemSize*/, std::size_t count, void* context)
{
    auto& download = *static_cast<Download*>(context);
    // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 100 and
    // 90 bytes held, 10 more fit and 11 set the flag; the 0 returned then differs from the count
    // offered, which makes libcurl fail the transfer.
    download.tooLarge = count > download.limit - download.body.size();
    if (download.tooLarge)
        return 0;
    download.body.append(data, count);
    return count;
}

/// A proxy from the environment could never reach the local server.
std::string hostsWithoutProxy()
{
    const char* configured = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    const std::string hosts = configured ? configured : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

curl_slist* headerList(const HttpRequest& request)
{
    // Waiting for "100 Continue" would delay every upload to a server that does not send it.
    curl_slist* list = CURL_LATE(curl_slist_append)(nullptr, "Expect:");
    for (const std::string& header : request.headers)
        list = CURL_LATE(curl_slist_append)(list, header.c_str());
    return list;
}

void configure(CURL* transfer, const HttpRequest& request, Download& download)
{
    CURL_LATE(curl_easy_setopt)(transfer, CURLOPT_URL, request.url.c_str());
    CURL_LATE(curl_easy_setopt)(transfer, CURLOPT_PROTOCOLS_STR, kSchemes);
    CURL_LATE(curl_easy_setopt)(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
    CURL_LATE(curl_easy_setopt)(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    CURL_LATE(curl_easy_setopt)(transfer, CURLOPT_MAXREDIRS, kMostRedirections);
    CURL_LATE(curl_easy_setopt)(transfer, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    CURL_LATE(curl_easy_setopt)(transfer, CURLOPT_NOSIGNAL, 1L);
    CURL_LATE(curl_easy_setopt)(transfer, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    CURL_LATE(curl_easy_setopt)(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    CURL_LATE(curl_easy_setopt)(transfer, CURLOPT_WRITEFUNCTION, receive);
    CURL_LATE(curl_easy_setopt)(transfer, CURLOPT_WRITEDATA, &download);
    if (request.method == HttpMethod::Post) {
        // Unlike the string options, the body is not copied, so the request must outlive the
        // transfer. The explicit size lets the body contain zero bytes.
        CURL_LATE(curl_easy_setopt)(transfer, CURLOPT_POSTFIELDS, request.body.data());
        CURL_LATE(curl_easy_setopt)
        (transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
}

/// Like `curl_easy_perform`, but quick to give up.
CURLcode runTransfer(CURL* transfer)
{
    const auto driver = owned(CURL_LATE(curl_multi_init)(), CURL_LATE(curl_multi_cleanup));
    CURL_LATE(curl_multi_add_handle)(driver.get(), transfer);
    int running = 0;
    // Each round does what can be done without blocking, then waits for activity for at most
    // kPollMs before the stop flag is looked at again.
    while (!background::isStopping() && CURL_LATE(curl_multi_perform)(driver.get(), &running) == CURLM_OK &&
           running > 0)
        CURL_LATE(curl_multi_poll)(driver.get(), nullptr, 0, kPollMs, nullptr);
    int remaining = 0;
    // There is no message when the loop ended before the transfer did, which then counts as
    // aborted. The result is copied out first because removing the handle invalidates the message.
    const CURLMsg* outcome = CURL_LATE(curl_multi_info_read)(driver.get(), &remaining);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    CURL_LATE(curl_multi_remove_handle)(driver.get(), transfer);
    return result;
}

HttpResponse answerOf(CURL* transfer, std::string body)
{
    const char* url = nullptr;
    long status = 0;
    CURL_LATE(curl_easy_getinfo)(transfer, CURLINFO_EFFECTIVE_URL, &url);
    CURL_LATE(curl_easy_getinfo)(transfer, CURLINFO_RESPONSE_CODE, &status);
    // A status of 204 divides to 2 and leaves the error empty; 404 gives "HTTP status 404" and
    // still keeps the body.
    return {url ? url : "", static_cast<int>(status), std::move(body),
            status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
}

} // namespace

LateLibrary& curlLibrary()
{
    // Never destroyed: transfers may still be under way while the process ends.
    static auto* const library = new LateLibrary("libcurl.so.4");
    return *library;
}

void openLibraryAhead()
{
    curlLibrary().openAhead();
}

HttpResponse perform(const HttpRequest& request)
{
    if (!isWebAddress(request.url))
        return {.url = request.url, .error = "Not a web address"};
    static std::once_flag initialised;
    std::call_once(initialised, CURL_LATE(curl_global_init), CURL_GLOBAL_DEFAULT);

    Download download{request.sizeLimit};
    // Declared before the transfer so that it is freed after it: libcurl uses the header list
    // without copying it.
    const auto headers = owned(headerList(request), CURL_LATE(curl_slist_free_all));
    const auto transfer = owned(CURL_LATE(curl_easy_init)(), CURL_LATE(curl_easy_cleanup));
    configure(transfer.get(), request, download);
    CURL_LATE(curl_easy_setopt)(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    if (const CURLcode result = runTransfer(transfer.get()); result != CURLE_OK)
        return {.url = request.url,
                .error = download.tooLarge ? "Answer too large" : CURL_LATE(curl_easy_strerror)(result)};
    return answerOf(transfer.get(), std::move(download.body));
}

void send(HttpRequest request, Completion completion)
{
    // Shared by the two functions below: the first fills it, the second reads it.
    const auto response = std::make_shared<HttpResponse>();
    background::run([response, request = std::move(request)] { *response = perform(request); },
                    [response, completion = std::move(completion)] {
                        if (completion)
                            completion(*response);
                    },
                    background::Lane::Network);
}

} // namespace engine::http
