/*
 * Implements the device operations by calling Java methods, except for the clock, which is read
 * natively. Each Java request passes through one function that finds the installed Java side, logs
 * the outcome and returns an optional value. A typed layer above it rejects results of an
 * unexpected type, so that each query can name its own default. Purchases and pictures are only
 * started here; their results do not come back through these return values.
 */
#include "support/Clock.h"
#include "support/Log.h"
#include "support/platform/JavaMethods.h"
#include "support/platform/SysPublic.h"
#include "support/platform/SysPublicImpl.h"

#include <ctime>

namespace {

// Reported when Java gives no number; the bridge's own default of 100 applies only without an
// implementation.
constexpr int kUnknownBattery = 80;
constexpr int kSecondsPerDay = 24 * 3600;
constexpr std::size_t kLocaleCodeSize = 2;

/// Neither arguments nor results are logged: the device id and card numbers are among them.
std::optional<JavaValue> call(const JavaMethod& method, const JavaArguments& arguments = {})
{
    // With no Java side installed the call yields nothing and logs nothing; the warning is kept
    // for an installed side that gave no result.
    JavaSide* side = JavaSide::installed();
    auto result = side ? side->call(method, arguments) : std::nullopt;
    if (result)
        support::log::debug("call {}() succeed", method.name);
    else if (side)
        support::log::warning("Java method {}.{} was not found or failed", method.className, method.name);
    return result;
}

// A value of another type counts as no answer: if the battery query returned a string, ask<int>
// would be empty and the caller would use 80.
template <typename Result>
std::optional<Result> ask(const JavaMethod& method, const JavaArguments& arguments = {})
{
    const auto result = call(method, arguments);
    return result && std::holds_alternative<Result>(*result) ? std::optional(std::get<Result>(*result)) : std::nullopt;
}

std::string askLocaleCode(const JavaMethod& method)
{
    // Keeps the first two bytes, so "eng" becomes "en"; a missing answer stays empty.
    return ask<std::string>(method).value_or("").substr(0, kLocaleCodeSize);
}

// Constructing a std::string from a null pointer is undefined, so null becomes empty text before
// it reaches Java.
std::string textOf(const char* text)
{
    return text ? text : "";
}

/// Turns each operation of the bridge into a call of the Java side, be that the real one or the desktop's.
class icSysPublicImplAndroid final : public icSysPublicImpl {
public:
    explicit icSysPublicImplAndroid(icSysPublic& bridge) : m_bridge(bridge) {}

    std::string getDeviceID() override
    {
        // The suffix alone would be an id that every device without one shares unnoticed.
        const std::string id = ask<std::string>(java::kGetDeviceId).value_or("");
        // The settings are read at each call, so values set after construction still count. The
        // fallback is returned as it stands, without the suffix.
        return id.empty() ? m_bridge.settings().fallbackDeviceId : id + m_bridge.settings().deviceIdSuffix;
    }
    std::string getDeviceName() override { return ask<std::string>(java::kGetDeviceName).value_or("Andoridccc"); }
    std::string getCountryCode() override { return askLocaleCode(java::kGetCountry); }
    std::string getLanguageCode() override { return askLocaleCode(java::kGetLanguage); }
    int getBatteryInfo() override { return ask<int>(java::kGetBattery).value_or(kUnknownBattery); }

    void GetTimeNow(int& hour, int& minute, int& second) override
    {
        const std::time_t now = std::chrono::system_clock::to_time_t(support::Clock::wallTime());
        std::tm local{};
        // Fills a local struct, where localtime would use a buffer shared between threads.
        localtime_r(&now, &local);
        hour = local.tm_hour;
        minute = local.tm_min;
        second = local.tm_sec;
    }
    int GetTomorrowLeftTime() override
    {
        int hour = 0, minute = 0, second = 0;
        GetTimeNow(hour, minute, second);
        // Counts down a day of 24 hours: 23:59:30 leaves 30, and 00:00:00 gives the full 86400
        // rather than 0.
        return kSecondsPerDay - (hour * 3600 + minute * 60 + second);
    }
    std::string GetTomorrowTime() override
    {
        const int left = GetTomorrowLeftTime();
        // With 3725 seconds left the parts are 1, 62 % 60 = 2 and 5, hence "01:02:05". At midnight
        // sharp the text is "24:00:00".
        return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
    }

    // The billing plugin sets itself up, and the store sees to new versions.
    void InitBuy() override {}
    void InitBuyNew() override {}
    void UpdateNewVersion(const char*) override {}

    /// The store's answer starts the purchase.
    void BuyGold(const std::string& productId) override { ReqItemInfo({productId}); }
    void ReqItemInfo(const std::vector<std::string>& productIds) override
    {
        std::string ids;
        // Java takes a single string in which a space follows each id: "a" and "b" become "a b ",
        // and an empty list becomes empty text.
        for (const std::string& id : productIds)
            ids += id + ' ';
        call(java::kRequestItems, {ids});
    }
    void PayStart(const char* productId, const char* payload) override
    {
        call(java::kPayStart, {textOf(productId), textOf(payload)});
    }
    void PayEnd(const char* productId) override { call(java::kPayEnd, {textOf(productId)}); }

    int paySMSV2(const buySmsRequireInfo_t& sms) override
    {
        // Java receives these by position, so their order is part of the contract with the method.
        call(java::kPayBySms,
             {sms.userId, sms.payKind, sms.payCode, sms.currency, sms.price, sms.smsId, sms.itemName, sms.showDialog});
        // The same value whether or not Java took the call, so it tells nothing about the payment.
        return 0;
    }
    int payByCashcard(const payCardRequireInfo_t& card) override
    {
        // Java takes the item before the provider.
        call(java::kPayByCard, {card.userId, card.payKind, card.payCode, card.itemName, card.provider, card.cardNumber,
                                card.serialNumber});
        return 0;
    }

    int IsApplicationAvilible(const std::string& packageName) override
    {
        return ask<int>(java::kIsAppInstalled, {packageName}).value_or(0);
    }
    void LaunchAppURL(const std::string& url) override { call(java::kLaunchUrl, {url}); }
    void UpdateVersion(const std::string& url) override { call(java::kUpdateVersion, {url}); }
    void openCamera() override { call(java::kOpenCamera); }
    void openPhoto() override { call(java::kOpenPhoto); }
    void AppRemoveLaunchImage() override { call(java::kRemoveLaunchImage); }
    void HideNavigationBar() override { call(java::kHideNavigationBar); }
    void ResetKeyStatus() override { call(java::kResetKeyStatus); }
    void Exit() override { call(java::kExit); }

private:
    // The bridge must outlive this object, which in the normal case it owns.
    icSysPublic& m_bridge;
};

} // namespace

// The bridge is dereferenced, so it must not be null, though it may still be under construction.
std::unique_ptr<icSysPublicImpl> createSysPublicImpl(icSysPublic* bridge)
{
    return std::make_unique<icSysPublicImplAndroid>(*bridge);
}
