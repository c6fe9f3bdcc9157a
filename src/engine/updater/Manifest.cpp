/*
 * Turns manifest JSON into a version, an address and a fingerprint per file, and computes
 * fingerprints from bytes. Names, digests and sizes are checked before an entry is kept, and one
 * bad entry rejects the document.
 */
#include "engine/updater/Manifest.h"

#include "engine/files/Files.h"
#include "engine/files/JsonDocument.h"

#include <fmt/format.h>
#include <mbedtls/sha256.h>

#include <array>

namespace engine {
namespace {

constexpr std::size_t kDigestBytes = 32;
constexpr std::size_t kLargestFile = std::size_t{256} << 20;

bool isDigest(const std::string& text)
{
    // Two digits per byte make 64. Capitals are refused because Fingerprint::of() writes lower
    // case and digests are compared as text.
    return text.size() == 2 * kDigestBytes && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

Manifest readManifest(const Json::Value& root)
{
    requireInDocument(root["version"].isInt(), "no version");
    Manifest manifest{root["version"].asInt(), root["url"].asString(), {}};
    for (const std::string& name : root["files"].getMemberNames()) {
        const Json::Value& entry = root["files"][name];
        const Fingerprint fingerprint{entry["size"].asUInt(), entry["sha256"].asString()};
        requireInDocument(files::isContainedName(name), "a file name leaves the update folder");
        requireInDocument(isDigest(fingerprint.sha256) && fingerprint.size <= kLargestFile, "bad digest or size");
        manifest.files[name] = fingerprint;
    }
    return manifest;
}

} // namespace

Fingerprint Fingerprint::of(std::string_view bytes)
{
    std::array<unsigned char, kDigestBytes> digest{};
    mbedtls_sha256_ret(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data(), 0);
    // The padding keeps two digits per byte: 10 becomes "0a", not "a".
    return {bytes.size(), fmt::format("{:02x}", fmt::join(digest, ""))};
}

std::optional<Manifest> Manifest::parse(std::string_view json)
{
    return readJsonDocument(json, "update manifest", readManifest);
}

} // namespace engine
