/*
 * Seals a password into one printable text and opens it again, using mbedTLS. Sealing reads the
 * key file, or makes a new key when there is no usable one, and packs nonce, tag and cipher text
 * into a single buffer; opening takes the same layout apart and never makes a key. Nothing but the
 * key file links the two, so once that file is replaced, texts sealed earlier no longer open.
 */
#include "app/PasswordVault.h"

#include "engine/files/Files.h"
#include "support/StringUtil.h"

#include <mbedtls/gcm.h>

#include <sys/random.h>
#include <unistd.h>

namespace {

// A sealed text is the prefix and then, in Base64, the nonce, the tag and the cipher text.
constexpr std::string_view kPrefix = "aes-256-gcm:";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kHeaderSize = kNonceSize + kTagSize;

unsigned char* bytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// From the kernel, since the game's own source of chance can be seeded.
bool fillRandomly(unsigned char* bytes, std::size_t count)
{
    // An error, -1, and a short count both differ from the wanted count, so a partly filled buffer
    // is never accepted.
    return getrandom(bytes, count, 0) == static_cast<ssize_t>(count);
}

// Ties the context's release to scope, so the early returns in seal and open free it too. Copying
// is barred because two copies would free the same inner state.
class Cipher {
public:
    Cipher() { mbedtls_gcm_init(&m_context); }
    ~Cipher() { mbedtls_gcm_free(&m_context); }
    Cipher(const Cipher&) = delete;
    Cipher& operator=(const Cipher&) = delete;

    bool setKey(std::string_view key)
    {
        // Reads 32 bytes whatever the length of the key, so callers must pass one from readKey or
        // createKey, which have exactly that size.
        return mbedtls_gcm_setkey(&m_context, MBEDTLS_CIPHER_ID_AES, bytesOf(key), kKeySize * 8) == 0;
    }
    mbedtls_gcm_context* context() { return &m_context; }

private:
    mbedtls_gcm_context m_context;
};

} // namespace

std::optional<std::string> PasswordVault::seal(std::string_view password) const
{
    std::optional<std::string> key = readKey();
    if (!key)
        key = createKey();

    // One buffer takes all three parts: for a password of 8 bytes it has 12 + 16 + 8 = 36, with
    // the tag at offset 12 and the cipher text at 28.
    std::string sealed(kHeaderSize + password.size(), '\0');
    unsigned char* const nonce = bytesOf(sealed);
    Cipher cipher;
    // The nonce is drawn anew for each call, since GCM loses its protection when one repeats under
    // the same key.
    if (!key || !cipher.setKey(*key) || !fillRandomly(nonce, kNonceSize))
        return std::nullopt;
    if (mbedtls_gcm_crypt_and_tag(cipher.context(), MBEDTLS_GCM_ENCRYPT, password.size(), nonce, kNonceSize, nullptr, 0,
                                  bytesOf(password), nonce + kHeaderSize, kTagSize, nonce + kNonceSize) != 0)
        return std::nullopt;
    return std::string(kPrefix) + StringUtil::base64Encode(sealed);
}

std::optional<std::string> PasswordVault::open(std::string_view stored) const
{
    if (!stored.starts_with(kPrefix))
        return std::string(stored);

    std::string sealed = StringUtil::base64Decode(stored.substr(kPrefix.size()));
    const std::optional<std::string> key = readKey();
    Cipher cipher;
    // The size check must come before the subtraction below, which would wrap around for a shorter
    // text. Exactly 28 bytes is valid and stands for an empty password.
    if (sealed.size() < kHeaderSize || !key || !cipher.setKey(*key))
        return std::nullopt;

    std::string password(sealed.size() - kHeaderSize, '\0');
    const unsigned char* const nonce = bytesOf(sealed);
    if (mbedtls_gcm_auth_decrypt(cipher.context(), password.size(), nonce, kNonceSize, nullptr, 0, nonce + kNonceSize,
                                 kTagSize, nonce + kHeaderSize, bytesOf(password)) != 0)
        return std::nullopt;
    return password;
}

std::optional<std::string> PasswordVault::readKey() const
{
    std::optional<std::string> key = engine::files::read(m_keyFile);
    // A key of the wrong size counts as absent: seal then replaces it, and open gives nothing.
    return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<std::string> PasswordVault::createKey() const
{
    std::string key(kKeySize, '\0');
    if (!fillRandomly(bytesOf(key), kKeySize))
        return std::nullopt;

    // A damaged key file may have any permissions, so it is replaced by a renamed draft, which only the user may read.
    if (!engine::files::write(m_keyFile, key))
        return std::nullopt;
    // Handed out only once it is on disk; a text sealed under an unsaved key could not be opened
    // later.
    return key;
}
