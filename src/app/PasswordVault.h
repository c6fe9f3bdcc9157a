#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps a password unreadable in the settings file: AES-256-GCM under a random key, which lies in a file of its own
/// that only the user may read. A copy of the settings file alone therefore gives nothing away.
class PasswordVault {
public:
    explicit PasswordVault(std::string keyFile) : m_keyFile(std::move(keyFile)) {}

    /// The form to store. The key is made on first use; nothing comes back when it cannot be kept.
    std::optional<std::string> seal(std::string_view password) const;

    /// The password in a stored text. A text from before the passwords were sealed is the password itself; one that was
    /// altered, or sealed under another key, gives nothing.
    std::optional<std::string> open(std::string_view stored) const;

private:
    std::optional<std::string> readKey() const;
    std::optional<std::string> createKey() const;

    std::string m_keyFile;
};
