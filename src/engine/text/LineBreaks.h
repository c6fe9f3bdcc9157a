#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

constexpr bool isThai(char32_t character)
{
    return character >= 0x0E00 && character <= 0x0E7F;
}

/// Cuts a text into lines: at every line feed, and wherever `fits` would otherwise refuse a line.
///
/// Lines break after spaces, which are dropped, and around Chinese characters, but not before closing punctuation. A
/// word that is too long for a line of its own, as Thai phrases often are, breaks between letters, each of which keeps
/// its marks and vowels.
std::vector<std::string> breakIntoLines(std::string_view text, const std::function<bool(std::string_view line)>& fits);

} // namespace engine
