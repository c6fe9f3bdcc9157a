/*
 * Carries out or answers the calls that the game makes to the Java side through `call`, and
 * reports back through the `natives` functions. Methods are told apart by the address of their
 * `java::` object, so a copy of one would match nothing. What cannot be settled within a call,
 * such as the file dialog's result, is picked up in `update`.
 */
#include "desktop/DesktopJavaSide.h"

#include "desktop/DeviceFacts.h"
#include "desktop/PictureCrop.h"
#include "engine/core/Background.h"
#include "engine/http/WebAddress.h"
#include "support/Log.h"
#include "support/platform/JavaMethods.h"
#include "support/platform/Natives.h"
#include "support/platform/SysPublic.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr int kNetworkWifi = 1;
/// The store's purchases that the game has not finished, in the profile.
constexpr const char* kStorePurchasesFile = "StorePurchases.json";

// `Payment` is deduced from the provider alone, since a braced list takes no part in deduction;
// that lets the callers pass bare fields. Without a provider the payment is dropped with a
// warning.
template <typename Payment>
void pay(const std::function<void(const Payment&)>& provider, const Payment& payment)
{
    if (provider)
        provider(payment);
    else
        support::log::warning("this payment channel has no provider");
}

} // namespace

// `m_store` has to read `m_config`, as the parameter has been moved from, and relies on `m_config`
// being declared first. Installing comes last, so that a call finds the device id and locale in
// place.
DesktopJavaSide::DesktopJavaSide(Config config)
    : m_config(std::move(config)),
      m_store(m_config.profileDir.empty() ? "" : (fs::path(m_config.profileDir) / kStorePurchasesFile).string())
{
    DeviceId deviceId = loadDeviceId(m_config.profileDir);
    m_deviceId = std::move(deviceId.id);
    natives::onDeviceIdKept(deviceId.isKept);
    const DeviceLocale locale = chosenLocale(m_config.country, m_config.language);
    m_config.country = locale.country;
    m_config.language = locale.language;
    m_backKeyListener = engine::events::listen(engine::events::kBackKey, [this](const std::any&) { onBackKey(); });
    install(this);
}

DesktopJavaSide::~DesktopJavaSide()
{
    engine::events::remove(m_backKeyListener);
    // Another object may have been installed since, and that one must stay.
    if (installed() == this)
        install(nullptr);
}

void DesktopJavaSide::update()
{
    // The report waits until the game has set its callback, then goes out once.
    if (!m_networkReported && icSysPublic::instance()->m_netStatusTypeCallBack.load()) {
        m_networkReported = true;
        natives::onSetNetType(kNetworkWifi);
    }
    m_store.update();
    importPicture(m_fileDialog.poll());
}

void DesktopJavaSide::finishStorePurchase(const std::string& productId)
{
    // No call from the game brings a payload here, as `kPayStart` does, so the one in the settings
    // is used.
    m_store.startPurchase(productId, icSysPublic::instance()->settings().purchasePayload);
}

std::optional<JavaValue> DesktopJavaSide::call(const JavaMethod& method, const JavaArguments& arguments)
{
    // A completed action gives a default `JavaValue`, which still counts as an answer; an empty
    // optional means that neither function knows the method.
    return act(&method, arguments) ? JavaValue() : answer(&method);
}

std::optional<JavaValue> DesktopJavaSide::answer(const JavaMethod* method) const
{
    if (method == &java::kGetDeviceId)
        return m_deviceId;
    if (method == &java::kGetDeviceName)
        return deviceName();
    if (method == &java::kGetBattery)
        return batteryPercent();
    if (method == &java::kGetCountry)
        return m_config.country;
    if (method == &java::kGetLanguage)
        return m_config.language;
    if (method == &java::kIsAppInstalled)
        return 0;
    return std::nullopt;
}

bool DesktopJavaSide::act(const JavaMethod* method, const JavaArguments& arguments)
{
    // Read arguments only inside the matching branch: `at` throws on a missing index and
    // `std::get` on another type.
    const auto text = [&](std::size_t index) { return std::get<std::string>(arguments.at(index)); };
    if (method == &java::kLaunchUrl || method == &java::kUpdateVersion) {
        engine::openUrl(text(0));
    } else if (method == &java::kOpenCamera || method == &java::kOpenPhoto) {
        choosePicture();
    } else if (method == &java::kRequestItems) {
        m_store.requestItems(text(0));
    } else if (method == &java::kPayStart) {
        m_store.startPurchase(text(0), text(1));
    } else if (method == &java::kPayEnd) {
        m_store.endPurchase(text(0));
    } else if (method == &java::kPayBySms) {
        pay(m_provider.payBySms, {text(0), text(1), text(2), text(3), text(4), std::get<int>(arguments.at(5)), text(6),
                                  std::get<bool>(arguments.at(7))});
    } else if (method == &java::kPayByCard) {
        pay(m_provider.payByCard, {text(0), text(1), text(2), text(4), text(3), text(5), text(6)});
    } else if (method == &java::kResetKeyStatus) {
        // After a press that reported 1, the next would report 0; with this reset in between it
        // reports 1 again.
        m_backKeyStatus = false;
    } else if (method == &java::kExit) {
        if (m_config.onExit)
            m_config.onExit();
    } else {
        // A desktop has nothing to do for these.
        return method == &java::kRemoveLaunchImage || method == &java::kHideNavigationBar;
    }
    return true;
}

/// The key reports 1 and 0 in turn, which opens and closes the quit dialog, until the game resets its status.
void DesktopJavaSide::onBackKey()
{
    m_backKeyStatus = !m_backKeyStatus;
    natives::onLogoutGame(m_backKeyStatus ? 1 : 0);
}

void DesktopJavaSide::choosePicture()
{
    if (m_fileChooser)
        importPicture(m_fileChooser());
    else
        m_fileDialog.open();
}

void DesktopJavaSide::importPicture(const std::string& path) const
{
    // A cancelled choice ends here and the game is told nothing, unlike a picture that cannot be
    // saved.
    if (path.empty())
        return;
    // The task holds its own copies of the path and folder and not `this`, so it may outlast the
    // object.
    engine::background::run([path, folder = m_config.profileDir + "/picked"] {
        const auto saved = saveCroppedPicture(path, folder);
        if (!saved)
            support::log::warning("cannot use {} as a picture", path);
        // An empty path tells the game of the failure.
        natives::onImageSaved(saved.value_or(""));
    });
}
