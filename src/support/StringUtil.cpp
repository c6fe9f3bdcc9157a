#include "support/StringUtil.h"

#include "support/Md5.h"

#include <mbedtls/base64.h>
#include <mbedtls/sha1.h>

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::size_t kSha1Size = 20;

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* writableBytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string mapped(std::string_view text, int (*map)(int))
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(map(static_cast<unsigned char>(c)));
    return result;
}

std::string transcoded(std::string_view input, std::size_t room, decltype(&mbedtls_base64_encode) codec)
{
    std::string result(room, '\0');
    std::size_t size = 0;
    if (codec(writableBytesOf(result), room, &size, bytesOf(input), input.size()) != 0)
        return {};
    result.resize(size);
    return result;
}

} // namespace

unsigned StringUtil::hash(std::string_view text)
{
    unsigned hash = 0;
    for (const char c : text) {
        hash = (hash << 4) + static_cast<unsigned>(static_cast<signed char>(c));
        const unsigned top = hash & 0xF0000000;
        hash = (hash ^ (top >> 24)) & ~top;
    }
    return hash;
}

std::string StringUtil::lower(std::string_view text)
{
    return mapped(text, ::tolower);
}
std::string StringUtil::upper(std::string_view text)
{
    return mapped(text, ::toupper);
}

std::string StringUtil::lstrip(std::string_view text)
{
    return std::string(text.substr(std::min(text.find_first_not_of(kBlanks), text.size())));
}

std::string StringUtil::rstrip(std::string_view text)
{
    return std::string(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

std::string StringUtil::strip(std::string_view text)
{
    return lstrip(rstrip(text));
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separators, std::size_t limit)
{
    std::vector<std::string> fields;
    std::size_t start = text.find_first_not_of(separators);
    while (start != text.npos) {
        const bool isLast = fields.size() + 1 == limit;
        const std::size_t end = isLast ? text.npos : text.find_first_of(separators, start);
        fields.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return fields;
}

std::string StringUtil::hex(const unsigned char* data, std::size_t size)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text += kDigits[data[i] >> 4];
        text += kDigits[data[i] & 0xF];
    }
    return text;
}

std::string StringUtil::hex(std::string_view bytes)
{
    return hex(bytesOf(bytes), bytes.size());
}

std::string StringUtil::base64Encode(std::string_view bytes)
{
    return transcoded(bytes, bytes.size() * 4 / 3 + 4, mbedtls_base64_encode);
}

std::string StringUtil::base64Decode(std::string_view text)
{
    return transcoded(text, text.size() * 3 / 4 + 4, mbedtls_base64_decode);
}

std::string StringUtil::md5Bin(std::string_view bytes)
{
    MD5Context context;
    MD5Init(&context);
    MD5Update(&context, bytes.data(), bytes.size());
    std::string digest(kMd5Size, '\0');
    MD5Final(writableBytesOf(digest), &context);
    return digest;
}

std::string StringUtil::md5Hex(std::string_view bytes)
{
    return hex(md5Bin(bytes));
}
std::string StringUtil::md5Hex16(std::string_view bytes)
{
    return md5Hex(bytes).substr(8, 16);
}
std::string StringUtil::md5Hex32(std::string_view bytes)
{
    return md5Hex(bytes);
}

std::string StringUtil::sha1Bin(std::string_view bytes)
{
    std::string digest(kSha1Size, '\0');
    mbedtls_sha1_ret(bytesOf(bytes), bytes.size(), writableBytesOf(digest));
    return digest;
}

std::string StringUtil::sha1Hex(std::string_view bytes)
{
    return hex(sha1Bin(bytes));
}
