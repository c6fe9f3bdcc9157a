/*
 * Hashes passwords with PBKDF2 over SHA-256, digests bytes with plain SHA-256 and draws random hex
 * strings. A password hash reads as salt, dollar sign, key in hex. Checking a password cuts the
 * salt off the stored text and hashes again through the same helper, so both sides share one
 * format.
 */
#include "server/accounts/Secrets.h"

#include "support/StringUtil.h"

#include <fmt/core.h>
#include <mbedtls/md.h>
#include <mbedtls/pkcs5.h>

#include <array>
#include <random>
#include <stdexcept>

namespace server {
namespace {

// The round count is not part of the stored text, so a change here makes the password hashes
// already saved stop matching.
constexpr unsigned kHashRounds = 100'000;
constexpr char kSaltEnd = '$';

using Digest = std::array<unsigned char, 32>;

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

const mbedtls_md_info_t* sha256()
{
    return mbedtls_md_info_from_type(MBEDTLS_MD_SHA256);
}

std::string hashWithSalt(std::string_view password, std::string_view salt)
{
    Digest key{};
    mbedtls_md_context_t hmac;
    mbedtls_md_init(&hmac);
    const bool failed = mbedtls_md_setup(&hmac, sha256(), 1) != 0 ||
                        mbedtls_pkcs5_pbkdf2_hmac(&hmac, bytesOf(password), password.size(), bytesOf(salt), salt.size(),
                                                  kHashRounds, key.size(), key.data()) != 0;
    mbedtls_md_free(&hmac);
    if (failed)
        throw std::runtime_error("a password could not be hashed");
    return fmt::format("{}{}{}", salt, kSaltEnd, StringUtil::hex(key.data(), key.size()));
}

} // namespace

std::string newSecret()
{
    std::random_device system;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", system(), system(), system(), system());
}

std::string sha256Hex(std::string_view bytes)
{
    Digest digest{};
    mbedtls_md(sha256(), bytesOf(bytes), bytes.size(), digest.data());
    return StringUtil::hex(digest.data(), digest.size());
}

std::string hashPassword(std::string_view password)
{
    return hashWithSalt(password, newSecret());
}

bool passwordMatches(std::string_view password, std::string_view hash)
{
    // Without a dollar sign the whole text counts as the salt. The result is then longer than the
    // text, so an empty hash matches no password.
    return hashWithSalt(password, hash.substr(0, hash.find(kSaltEnd))) == hash;
}

} // namespace server
