#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Whether a text is an http or https address with a host, free of spaces and control characters. An address from a
/// server is used only when it passes this check.
bool isWebAddress(std::string_view address);

/// The address that a link leads to from the page at `base`, or an empty text when that is no web address.
std::string resolveWebAddress(const std::string& base, const std::string& link);

/// Percent-encodes everything but letters, digits, "-._~" and "/".
std::string escapeWebPath(std::string_view path);

/// Shows a web address in the user's browser. Anything else is refused, and no shell ever sees the address.
bool openUrl(const std::string& address);

using UrlOpener = std::function<bool(const std::string& address)>;
/// Replaces the browser, for scripted play and tests. An empty function brings it back.
void setUrlOpener(UrlOpener opener);

} // namespace engine
