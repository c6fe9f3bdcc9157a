/*
 * Carries the game's requests to the device implementation and the device's reports back to the
 * game. The single bridge is made at load; its constructor obtains the implementation and
 * subscribes to the crop and exit events. Requests with a result choose their own default when no
 * implementation is set, while those without one are silently dropped by a shared helper. Numeric
 * reports go to atomic function pointers and vanish while these are null, whereas a picture's path
 * goes to the receiver stored by the latest camera or photo request.
 */
#include "support/platform/SysPublic.h"

#include "engine/core/Events.h"
#include "support/platform/SysPublicImpl.h"

namespace {

// In bytes: an id of 500 is still accepted, one of 501 gives way to the fallback.
constexpr std::size_t kMaxDeviceIdSize = 500;
constexpr int kFullBattery = 100;

// The pointer is loaded once, so the one tested is the one called even if another thread changes
// the field in between. Arguments are passed on as lvalues, which lets a callback take
// `std::string&` and change the sender's text.
template <typename Callback, typename... Arguments>
void callIfSet(const std::atomic<Callback>& field, Arguments&&... arguments)
{
    if (const Callback callback = field.load())
        callback(arguments...);
}

} // namespace

icSysPublic* icSysPublic::instance()
{
    // Never destroyed: the platform's threads may call in while the process ends.
    static auto* const sInstance = new icSysPublic;
    return sInstance;
}

// The listeners must be in place before a thread of the platform can be the first to ask for the bridge.
[[maybe_unused]] static const icSysPublic* const g_madeAtLoad = icSysPublic::instance();

// m_impl is declared before m_settings, so the implementation is created while the settings do not
// exist yet. Its constructor may keep the pointer to the bridge but must not read the settings.
icSysPublic::icSysPublic() : m_impl(createSysPublicImpl(this))
{
    // The payload must hold exactly a std::string, since any_cast throws for another type, a
    // `const char*` included. The exit event likewise needs an int.
    engine::events::listen(kImageCropEvent,
                           [this](const std::any& path) { OnImageCropEvent(std::any_cast<std::string>(path)); });
    engine::events::listen(kExitGameEvent, [this](const std::any& code) { OnExitGameEvent(std::any_cast<int>(code)); });
}

// Defined here because the header only declares icSysPublicImpl, and unique_ptr needs the complete
// type to delete it.
icSysPublic::~icSysPublic() = default;

void icSysPublic::setSysImpl(std::unique_ptr<icSysPublicImpl> impl)
{
    // The previous implementation is destroyed here, so a pointer obtained earlier from
    // GetSysImpl() becomes invalid.
    m_impl = std::move(impl);
}

// Calls a member of the implementation through its pointer, with virtual dispatch. Arguments stay
// lvalues, so the implementation can write its results into the caller's variables.
template <typename Operation, typename... Arguments>
void icSysPublic::forward(Operation operation, Arguments&&... arguments)
{
    if (m_impl)
        (*m_impl.*operation)(arguments...);
}

std::string icSysPublic::GetUUID()
{
    // On Android this text already includes the configured suffix, so the size limit applies to
    // both together.
    const std::string id = m_impl ? m_impl->getDeviceID() : "";
    return id.empty() || id.size() > kMaxDeviceIdSize ? m_settings.fallbackDeviceId : id;
}

std::string icSysPublic::GetDeviceName()
{
    return m_impl ? m_impl->getDeviceName() : "游客";
}
std::string icSysPublic::getCountryCode()
{
    return m_impl ? m_impl->getCountryCode() : "";
}
std::string icSysPublic::getLanguageCode()
{
    return m_impl ? m_impl->getLanguageCode() : "";
}
int icSysPublic::getBatteryInfo()
{
    return m_impl ? m_impl->getBatteryInfo() : kFullBattery;
}
std::string icSysPublic::GetTomorrowTime()
{
    return m_impl ? m_impl->GetTomorrowTime() : "00:00:00";
}
int icSysPublic::GetTomorrowLeftTime()
{
    return m_impl ? m_impl->GetTomorrowLeftTime() : 0;
}
int icSysPublic::paySMSV2(const buySmsRequireInfo_t& payment)
{
    return m_impl ? m_impl->paySMSV2(payment) : 0;
}
int icSysPublic::payByCashcard(const payCardRequireInfo_t& payment)
{
    return m_impl ? m_impl->payByCashcard(payment) : 0;
}
int icSysPublic::IsApplicationAvilible(const std::string& packageName)
{
    return m_impl ? m_impl->IsApplicationAvilible(packageName) : 0;
}

void icSysPublic::GetLocalTime(int& hour, int& minute, int& second)
{
    // Without an implementation the three variables keep the values they came with.
    forward(&icSysPublicImpl::GetTimeNow, hour, minute, second);
}
void icSysPublic::InitBuy()
{
    forward(&icSysPublicImpl::InitBuy);
}
void icSysPublic::InitBuyNew()
{
    forward(&icSysPublicImpl::InitBuyNew);
}
void icSysPublic::BuyGold(const std::string& productId)
{
    forward(&icSysPublicImpl::BuyGold, productId);
}
void icSysPublic::ReqItemInfo(const std::vector<std::string>& productIds)
{
    forward(&icSysPublicImpl::ReqItemInfo, productIds);
}
void icSysPublic::PayStart(const char* productId, const char* payload)
{
    forward(&icSysPublicImpl::PayStart, productId, payload);
}
void icSysPublic::PayEnd(const char* productId)
{
    forward(&icSysPublicImpl::PayEnd, productId);
}
void icSysPublic::LaunchAppURL(const std::string& url)
{
    forward(&icSysPublicImpl::LaunchAppURL, url);
}
void icSysPublic::UpdateVersion(const std::string& url)
{
    forward(&icSysPublicImpl::UpdateVersion, url);
}
void icSysPublic::UpdateNewVersion(const char* version)
{
    forward(&icSysPublicImpl::UpdateNewVersion, version);
}
void icSysPublic::RemoveLaunchImage()
{
    forward(&icSysPublicImpl::AppRemoveLaunchImage);
}
void icSysPublic::HideNavigationBar()
{
    forward(&icSysPublicImpl::HideNavigationBar);
}
void icSysPublic::ResetKeyStatus()
{
    forward(&icSysPublicImpl::ResetKeyStatus);
}
void icSysPublic::Exit()
{
    forward(&icSysPublicImpl::Exit);
}

void icSysPublic::openCamera(ImageReceiver receiver)
{
    // Stored before the request goes out, so that a quick answer finds it. Camera and photo share
    // this one receiver, and the later request wins.
    m_imageReceiver = std::move(receiver);
    forward(&icSysPublicImpl::openCamera);
}

void icSysPublic::openPhoto(ImageReceiver receiver)
{
    m_imageReceiver = std::move(receiver);
    forward(&icSysPublicImpl::openPhoto);
}

void icSysPublic::SendPaySuccess(int kind, int code, int status, std::string& data)
{
    callIfSet(m_payCallBack, kind, code, status, data);
}
void icSysPublic::NetWorkStatusChange(int type)
{
    callIfSet(m_netWorkChangeCallBack, type);
}
void icSysPublic::NetWorkSetStatus(int type)
{
    callIfSet(m_netWorkSetStatusCallBack, type);
}
void icSysPublic::MWEnterFriendRoom(int room)
{
    callIfSet(m_enterFriendRoomCallBack, room);
}
void icSysPublic::OnExitGameEvent(int code)
{
    callIfSet(m_exitGameCallBack, code);
}

void icSysPublic::OnImageCropEvent(const std::string& path)
{
    // A copy, because the receiver may install another.
    if (const ImageReceiver receiver = m_imageReceiver)
        receiver(path);
}
