#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What differs from one deployment of the game to the next. It is read from velmora.json before the game starts and
/// does not change afterwards.
struct Deployment {
    /// The account that the sandbox social login hands out.
    struct SocialIdentity {
        std::string uid;
        std::string name;
        std::string gender;
        std::string iconUrl;
    };

    std::string entryHost = "127.0.0.1";
    std::uint16_t entryPort = 19092;
    /// Serves the resource updates and takes the sandbox's payments. See webServerOf().
    std::string webServer;
    /// Shared with the upload service, which checks the signature of an avatar with it.
    std::string uploadSalt;
    std::string fallbackDeviceId = "14:C9:0B:80:9B:AE";
    std::string deviceIdSuffix;
    /// Handed to the store with every purchase.
    std::string purchasePayload;
    /// The name of this application at the prepaid-card provider.
    std::string cardProductId;
    std::string storePage;
    std::string siblingGamePackage;
    std::string siblingGameStorePage;
    SocialIdentity socialIdentity;
};

/// The settings in force.
Deployment& deployment();

/// The address that is named, or else the port after the entry server's, where the local server has its HTTP side.
std::string webServerOf(const Deployment& settings);

/// Reads the text of a settings file; members that it leaves out keep their defaults. A text that is no JSON object, or
/// a member of the wrong type, gives nothing and a sentence in `error`.
std::optional<Deployment> parseDeployment(std::string_view json, std::string& error);
