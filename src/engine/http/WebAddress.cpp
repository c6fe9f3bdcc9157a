/*
 * Checks, resolves, escapes and opens web addresses. Opening and resolving both depend on
 * isWebAddress, which pairs plain tests on the text with libcurl's URL parser, so an address has
 * to satisfy both. The replaceable opener is the only state kept between calls; while it is empty,
 * openUrl starts a separate program instead.
 */
#include "engine/http/WebAddress.h"

#include "engine/http/Curl.h"
#include "support/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <thread>

namespace engine {
namespace {

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// Null when the text is not an address.
ParsedUrl parseUrl(const std::string& text)
{
    ParsedUrl url(CURL_LATE(curl_url)(), CURL_LATE(curl_url_cleanup));
    // A failed parse drops the handle at once, so callers need to test only for null, which also
    // covers a handle that could not be allocated.
    if (url && CURL_LATE(curl_url_set)(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        url.reset();
    return url;
}

UrlOpener& urlOpener()
{
    static UrlOpener opener;
    return opener;
}

bool launchBrowser(std::string address)
{
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        support::log::warning("cannot start {} to open {}", program, address);
        return false;
    }
    // The launcher may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // The detached wait collects the child's exit status; without it the ended launcher would
    // remain as a zombie process.
    return true;
}

} // namespace

bool isWebAddress(std::string_view address)
{
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return false;
    const auto startsWithScheme = [address](std::string_view scheme) {
        // The length test comes first so that reading the character after the scheme stays in
        // bounds. A third slash there would mean an empty host.
        return address.size() > scheme.size() && address[scheme.size()] != '/' &&
               strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
    };
    return (startsWithScheme("http://") || startsWithScheme("https://")) && parseUrl(std::string(address));
}

std::string resolveWebAddress(const std::string& base, const std::string& link)
{
    if (isWebAddress(link))
        return link;
    const ParsedUrl url = parseUrl(base);
    char* text = nullptr;
    // Setting a URL on a handle that already holds one makes libcurl resolve it as a relative
    // reference: "b.html" on a page at /a/c.html leads to /a/b.html.
    if (!url || CURL_LATE(curl_url_set)(url.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK ||
        CURL_LATE(curl_url_get)(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return {};
    const std::string resolved = text;
    // The text was allocated by libcurl and must be returned to it, hence the copy beforehand.
    CURL_LATE(curl_free)(text);
    // The result is checked again because the base or the link may bring in another scheme, such
    // as ftp.
    return isWebAddress(resolved) ? resolved : std::string();
}

std::string escapeWebPath(std::string_view path)
{
    std::string escaped;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        // The range test keeps the locale from classing bytes of multibyte characters as letters.
        // Each such byte is escaped by itself, so "é" (C3 A9) becomes "%C3%A9".
        if ((byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~/").find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

bool openUrl(const std::string& address)
{
    if (!isWebAddress(address)) {
        support::log::warning("refused to open an address that is not http or https");
        return false;
    }
    return urlOpener() ? urlOpener()(address) : launchBrowser(address);
}

void setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

} // namespace engine
