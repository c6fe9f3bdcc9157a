#pragma once

#include "support/platform/PayRecords.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class icSysPublicImpl;

/// The values of a deployment that the bridge needs. Set them before the game starts.
struct PlatformSettings {
    /// Appended to the id that the device reports.
    std::string deviceIdSuffix;
    /// Stands in when the device has no usable id.
    std::string fallbackDeviceId = "14:C9:0B:80:9B:AE";
    /// Travels with every store purchase.
    std::string purchasePayload = "velmora";
};

/// The one door between the game and the device. Outward operations go to the platform's implementation, or give a
/// fixed default when there is none. Inward, the platform's events reach the callbacks that the game has installed.
class icSysPublic {
public:
    using ImageReceiver = std::function<void(std::string)>;
    using IntCallBack = void (*)(int);
    using PayCallBack = void (*)(int kind, int code, int status, std::string& data);

    static constexpr const char* kImageCropEvent = "ImageCropEvent";
    static constexpr const char* kExitGameEvent = "ExitGameEvent";

    static icSysPublic* instance();
    virtual ~icSysPublic();

    // These run on whichever thread the platform reports from; a receiver moves its work to the main thread.
    std::atomic<PayCallBack> m_payCallBack = nullptr;
    std::atomic<IntCallBack> m_netWorkChangeCallBack = nullptr;
    std::atomic<IntCallBack> m_netWorkSetStatusCallBack = nullptr;
    std::atomic<IntCallBack> m_enterFriendRoomCallBack = nullptr;
    /// Leads to the game-engine object's SetNetStatusType.
    std::atomic<IntCallBack> m_netStatusTypeCallBack = nullptr;
    /// Leads to the game-engine object's ExitGame. It runs on the main thread.
    std::atomic<IntCallBack> m_exitGameCallBack = nullptr;
    /// False when the platform could not store the device id, so that the next start will not know it, nor the
    /// visitor's account that it leads to.
    std::atomic<bool> m_deviceIdKept = true;
    /// False when the folder of the game's own files cannot be written, so that nothing would be kept: the game then
    /// only says so.
    std::atomic<bool> m_profileWritable = true;

    PlatformSettings& settings() { return m_settings; }

    /// The visitor's only credential: never log it.
    std::string GetUUID();
    std::string GetDeviceName();
    /// Two letters each, or empty when the device does not say.
    std::string getCountryCode();
    std::string getLanguageCode();
    /// In percent.
    int getBatteryInfo();

    void GetLocalTime(int& hour, int& minute, int& second);
    /// The time until local midnight, as "hh:mm:ss" and in seconds.
    std::string GetTomorrowTime();
    int GetTomorrowLeftTime();

    void InitBuy();
    void InitBuyNew();
    /// Starts a store purchase, which ends in m_payCallBack.
    void BuyGold(const std::string& productId);
    void ReqItemInfo(const std::vector<std::string>& productIds);
    void PayStart(const char* productId, const char* payload);
    void PayEnd(const char* productId);
    int paySMSV2(const buySmsRequireInfo_t& payment);
    int payByCashcard(const payCardRequireInfo_t& payment);

    /// The receiver gets the path of every picture picked from now on, on the main thread, until it is replaced.
    void openCamera(ImageReceiver receiver);
    void openPhoto(ImageReceiver receiver);

    int IsApplicationAvilible(const std::string& packageName);
    void LaunchAppURL(const std::string& url);
    void UpdateVersion(const std::string& url);
    void UpdateNewVersion(const char* version);
    void RemoveLaunchImage();
    void HideNavigationBar();
    void ResetKeyStatus();
    void Exit();

    void SendPaySuccess(int kind, int code, int status, std::string& data);
    void NetWorkStatusChange(int type);
    void NetWorkSetStatus(int type);
    void MWEnterFriendRoom(int room);

    void SetAddressIOS1(const std::string& address) { m_address1 = address; }
    void SetAddressIOS2(const std::string& address) { m_address2 = address; }
    const std::string& GetAddressIOS1() const { return m_address1; }
    const std::string& GetAddressIOS2() const { return m_address2; }

    icSysPublicImpl* GetSysImpl() const { return m_impl.get(); }
    /// Replaces the implementation; null leaves the defaults.
    void setSysImpl(std::unique_ptr<icSysPublicImpl> impl);

private:
    icSysPublic();
    template <typename Operation, typename... Arguments>
    void forward(Operation operation, Arguments&&... arguments);
    void OnImageCropEvent(const std::string& path);
    void OnExitGameEvent(int code);

    std::unique_ptr<icSysPublicImpl> m_impl;
    PlatformSettings m_settings;
    std::string m_address1;
    std::string m_address2;
    ImageReceiver m_imageReceiver;
};
