#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The characters of a UTF-8 text, as views into it. Each is as long as its first byte says, or as the text allows.
std::vector<std::string_view> utf8Characters(std::string_view text);

/// One character held by value.
struct Utf8Character {
    std::array<char, 6> bytes{};
    int length = 0;

    bool operator==(const Utf8Character& other) const { return bytes == other.bytes; }
};

/// The first character of a text; the zero character when the text is empty.
Utf8Character GetSingleUtf8(std::string_view text, int& length);

/// The text up to the first character of `stop`, without any occurrence of the first character of `skip`.
std::string SubStrUtf8(std::string_view text, std::string_view skip, std::string_view stop);

/// A copy of the text, made character by character.
std::string ToUtf8String(std::string_view text);

/// The shortest start of the text that is at least `width` wide, where an ASCII character is 1 wide and any other 2.
std::string SubStrUtf8Fix(std::string_view text, int width);
