#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Helpers on byte strings: case, trimming, splitting, hex and base64, and the MD5 and SHA-1 digests.
class StringUtil {
public:
    static unsigned hash(std::string_view text);

    static std::string lower(std::string_view text);
    static std::string upper(std::string_view text);
    static std::string lstrip(std::string_view text);
    static std::string rstrip(std::string_view text);
    static std::string strip(std::string_view text);
    /// Splits at any of the separators and leaves out empty fields. With a limit, the last field holds all the rest.
    static std::vector<std::string> split(std::string_view text, std::string_view separators, std::size_t limit = 0);

    /// Lower-case digits.
    static std::string hex(const unsigned char* data, std::size_t size);
    static std::string hex(std::string_view bytes);
    static std::string base64Encode(std::string_view bytes);
    /// Empty when the text is not base64.
    static std::string base64Decode(std::string_view text);

    static std::string md5Bin(std::string_view bytes);
    static std::string md5Hex(std::string_view bytes);
    /// The middle 16 of the 32 digits.
    static std::string md5Hex16(std::string_view bytes);
    static std::string md5Hex32(std::string_view bytes);
    static std::string sha1Bin(std::string_view bytes);
    static std::string sha1Hex(std::string_view bytes);
};
