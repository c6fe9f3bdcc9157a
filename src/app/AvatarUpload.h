#pragma once

#include "engine/http/HttpClient.h"

#include <optional>
#include <string>
#include <string_view>

/// A player's photo on its way to the upload service.
struct AvatarPhoto {
    int userId = 0;
    /// The name under which the service files it.
    std::string fileName;
    std::string jpeg;
};

/// The multipart request that the service expects, signed with the salt that it shares with the client.
engine::HttpRequest avatarUploadRequest(const std::string& url, const AvatarPhoto& photo, std::string_view salt);

/// The web address at which the service has stored the photo, if it has.
std::optional<std::string> uploadedAvatarUrl(const engine::HttpResponse& response);
