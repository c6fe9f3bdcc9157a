#pragma once

#include <string>
#include <string_view>

namespace server {

/// 128 bits from the system, in hex. The seed has no say in them.
std::string newSecret();

std::string sha256Hex(std::string_view bytes);

/// A salted, slow hash that carries its own salt.
std::string hashPassword(std::string_view password);
bool passwordMatches(std::string_view password, std::string_view hash);

} // namespace server
