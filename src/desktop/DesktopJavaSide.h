#pragma once

#include "desktop/FileDialog.h"
#include "desktop/SandboxStore.h"
#include "engine/core/Events.h"
#include "support/platform/JavaSide.h"
#include "support/platform/PayRecords.h"

#include <functional>
#include <string>

/// The desktop's answers to what the Java side does on a phone: device facts, a file dialog for camera and album, the
/// browser for links, and a sandbox for payments. The game calls it for as long as it lives.
class DesktopJavaSide final : public JavaSide {
public:
    struct Config {
        /// Keeps the device id and the pictures that were picked.
        std::string profileDir;
        /// Two letters each; when empty, they come from the locale.
        std::string country;
        std::string language;
        /// The game wants to quit.
        std::function<void()> onExit;
    };
    /// Gives the path of a picture, or an empty text when the user cancels.
    using FileChooser = std::function<std::string()>;
    /// Takes the place of the provider that would collect the money and tell the game server.
    struct PaymentProvider {
        std::function<void(const buySmsRequireInfo_t&)> payBySms;
        std::function<void(const payCardRequireInfo_t&)> payByCard;
    };

    explicit DesktopJavaSide(Config config);
    DesktopJavaSide(const DesktopJavaSide&) = delete;
    DesktopJavaSide& operator=(const DesktopJavaSide&) = delete;
    ~DesktopJavaSide() override;

    /// Delivers what a phone would report later. Call it every frame, on the main thread.
    void update();

    /// Replaces the file dialog. An empty function brings it back.
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }
    void setPaymentProvider(PaymentProvider provider) { m_provider = std::move(provider); }
    /// The store finishes a purchase that the game did not start in this run, as a phone's store does with one that is
    /// approved later. Its result waits, as every result of the store does, until the game takes payment results.
    void finishStorePurchase(const std::string& productId);

    std::optional<JavaValue> call(const JavaMethod& method, const JavaArguments& arguments) override;

private:
    std::optional<JavaValue> answer(const JavaMethod* method) const;
    bool act(const JavaMethod* method, const JavaArguments& arguments);
    void onBackKey();
    void choosePicture();
    void importPicture(const std::string& path) const;

    Config m_config;
    std::string m_deviceId;
    bool m_networkReported = false;
    engine::events::ListenerId m_backKeyListener{};
    bool m_backKeyStatus = false;
    SandboxStore m_store;
    PaymentProvider m_provider;
    FileChooser m_fileChooser;
    FileDialog m_fileDialog;
};
