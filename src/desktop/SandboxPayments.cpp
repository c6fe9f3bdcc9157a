/*
 * Turns each payment into one web request to the server's confirm address, with the order's code
 * and, for a card, its number in the query. The response is used only to log a failure, so the
 * code that pays gets no result from here.
 */
#include "desktop/SandboxPayments.h"

#include "engine/http/HttpClient.h"
#include "engine/http/WebAddress.h"
#include "support/Log.h"

namespace {

void confirm(std::string url)
{
    engine::http::send({.url = std::move(url)}, [](const engine::HttpResponse& response) {
        if (!response.succeeded())
            support::log::warning("the server did not take the payment: {}", response.error);
    });
}

} // namespace

DesktopJavaSide::PaymentProvider sandboxPayments(const std::string& webServer)
{
    using engine::escapeWebPath;
    const std::string order = webServer + "/pay/confirm?order=";
    // The functions run after this one has returned, so each keeps its own copy of the address.
    // Escaping keeps a character such as "&" in a code from starting another parameter.
    return {.payBySms = [order](const buySmsRequireInfo_t& sms) { confirm(order + escapeWebPath(sms.payCode)); },
            .payByCard =
                [order](const payCardRequireInfo_t& card) {
                    confirm(order + escapeWebPath(card.payCode) + "&card=" + escapeWebPath(card.cardNumber));
                }};
}
