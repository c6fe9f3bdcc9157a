#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The stores that deliver a purchase, as the platform bridge numbers them.
enum class StoreKind { Receipt = 1, Android = 2 };

/// What the game knows about a purchase, beside what the store says.
struct PurchaseContext {
    std::string serverAddress;
    int channel = 0;
    int country = 0;
    int payType = 0;
    std::string productId;
    int itemType = 0;
    int userId = 0;
};

/// The one-line JSON report by which the server verifies and credits a purchase. There is none for an unknown store, or
/// when the store's text is not JSON. Only the receipt store's `status` is reported; the other's is in its text.
std::optional<std::string> purchaseReport(const PurchaseContext& context, StoreKind store, int status,
                                          std::string_view storeText);
