#pragma once

#include "net/server/BnetHttpMessages.h"

/// The opening handshake of RFC 6455.
class icBnetWsUtil {
public:
    /// Checks an upgrade request and, when the result is 200, fills in the response that accepts it.
    static icBnetHttpError handshake(const icBnetHttpRequest& request, icBnetHttpResponse& response);
    /// Adds the headers with which a client asks for the upgrade.
    static void buildRequest(icBnetHttpRequest& request);
};
