/*
 * Builds the signed multipart form that uploads a player's photo and reads the stored address from
 * the reply. Both functions are free of state; sending the request is left to the caller.
 */
#include "app/AvatarUpload.h"

#include "engine/http/WebAddress.h"
#include "protocol/Json.h"
#include "support/StringUtil.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view kBoundary = "----------------OtsokaRweixnjeJn9TWo8dFeFGUjhn";

std::string formPart(std::string_view disposition, std::string_view type, std::string_view content)
{
    // The empty line ends the headers of the part, and the last line break belongs to the next
    // boundary, not to the content.
    return fmt::format("--{}\r\nContent-Disposition: form-data; {}\r\nContent-Type: {}\r\n\r\n{}\r\n", kBoundary,
                       disposition, type, content);
}

std::string textPart(std::string_view name, std::string_view text)
{
    return formPart(fmt::format("name=\"{}\"", name), "text/plain; charset=\"utf-8\"", text);
}

} // namespace

engine::HttpRequest avatarUploadRequest(const std::string& url, const AvatarPhoto& photo, std::string_view salt)
{
    const std::string userId = std::to_string(photo.userId);
    std::string body = textPart("avatar", "aaaccc.jpg");
    body += textPart("uid", userId);
    // The digest must use the same digits as the uid part, because the server computes it again
    // from that part: user 42 with the salt "s" signs "42s".
    body += textPart("md5", StringUtil::md5Hex32(userId + std::string(salt)));
    // This second "avatar" part carries the picture; its file name is what tells it from the
    // first.
    body += formPart(fmt::format("name=\"avatar\"; filename=\"{}\"", photo.fileName), "image/jpeg", photo.jpeg);
    // The two hyphens after the boundary mark the end of the form.
    body += fmt::format("--{}--\r\n", kBoundary);

    return {.url = url,
            .method = engine::HttpMethod::Post,
            .headers = {fmt::format("Content-Type:multipart/form-data;charset=utf-8;boundary={}", kBoundary)},
            .body = std::move(body)};
}

std::optional<std::string> uploadedAvatarUrl(const engine::HttpResponse& response)
{
    const auto reply = response.succeeded() ? protocol::parseJson(response.body) : std::nullopt;
    if (!reply || JsonToInt(*reply, "ret") != 0)
        return std::nullopt;
    std::string url = JsonToString(*reply, "data");
    // A reply that reports success without a usable web address counts as a failed upload.
    if (!engine::isWebAddress(url))
        return std::nullopt;
    return url;
}
