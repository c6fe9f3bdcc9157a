#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes the character at `offset`, which must lie inside the text, and moves `offset` behind it. A malformed
/// sequence gives `kReplacementCharacter` and moves by one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& offset);

} // namespace engine
