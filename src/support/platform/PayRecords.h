#pragma once

#include <string>

/// What the payment provider needs for a purchase by SMS.
struct buySmsRequireInfo_t {
    std::string userId;
    std::string payKind;
    /// Replaced by the code in the server's answer before the payment starts.
    std::string payCode;
    std::string currency;
    std::string price;
    int smsId = 0;
    std::string itemName;
    bool showDialog = false;
};

/// What the payment provider needs for a purchase with a prepaid card.
struct payCardRequireInfo_t {
    std::string userId;
    std::string payKind;
    /// Replaced by the code in the server's answer before the payment starts.
    std::string payCode;
    std::string provider;
    std::string itemName;
    std::string cardNumber;
    std::string serialNumber;
};
