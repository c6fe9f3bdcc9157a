/*
 * Declares the operations that a platform supplies to the bridge, and the factory that the bridge
 * calls while it is being constructed. They are all pure virtual, so a platform without a use for
 * one still has to define it, if only with an empty body.
 */
#pragma once

#include "support/platform/PayRecords.h"

#include <memory>
#include <string>
#include <vector>

/// What a platform does for icSysPublic, whose operations of the same meaning say more.
class icSysPublicImpl {
public:
    // The bridge deletes its implementation through this base type.
    virtual ~icSysPublicImpl() = default;

    virtual void InitBuy() = 0;
    // An empty result makes the bridge use its fallback id.
    virtual std::string getDeviceID() = 0;
    virtual std::string getDeviceName() = 0;
    virtual void BuyGold(const std::string& productId) = 0;
    virtual void UpdateNewVersion(const char* version) = 0;
    // The arguments are outputs only.
    virtual void GetTimeNow(int& hour, int& minute, int& second) = 0;
    virtual std::string GetTomorrowTime() = 0;
    virtual int GetTomorrowLeftTime() = 0;
    virtual int getBatteryInfo() = 0;
    virtual int paySMSV2(const buySmsRequireInfo_t& payment) = 0;
    virtual int payByCashcard(const payCardRequireInfo_t& payment) = 0;
    virtual void HideNavigationBar() = 0;
    virtual void InitBuyNew() = 0;
    virtual void ReqItemInfo(const std::vector<std::string>& productIds) = 0;
    virtual void PayStart(const char* productId, const char* payload) = 0;
    virtual void PayEnd(const char* productId) = 0;
    virtual void AppRemoveLaunchImage() = 0;
    virtual void UpdateVersion(const std::string& url) = 0;
    // Returns no picture: its path arrives later through the bridge's image crop event.
    virtual void openCamera() = 0;
    virtual void openPhoto() = 0;
    virtual void Exit() = 0;
    virtual void ResetKeyStatus() = 0;
    virtual int IsApplicationAvilible(const std::string& packageName) = 0;
    virtual void LaunchAppURL(const std::string& url) = 0;
    virtual std::string getCountryCode() = 0;
    virtual std::string getLanguageCode() = 0;
};

// Declared by name only, which is enough for the pointer below and spares this header the bridge's
// own.
class icSysPublic;

/// The platform's implementation for that bridge.
std::unique_ptr<icSysPublicImpl> createSysPublicImpl(icSysPublic* bridge);
