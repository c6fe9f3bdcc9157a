#include "support/ByteCodes.h"

#include <fmt/format.h>

#include <charconv>

int convert(unsigned char* out, const unsigned char* in, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<unsigned char>(~in[i]);
    return 0;
}

std::int64_t HextoDec(const unsigned char* data, int count)
{
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | data[i];
    return static_cast<std::int64_t>(value);
}

int DectoHex(int value, unsigned char* out, int count)
{
    for (int i = count - 1; i >= 0; --i, value >>= 8)
        out[i] = static_cast<unsigned char>(value);
    return 0;
}

std::int64_t power(int base, int exponent)
{
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return static_cast<std::int64_t>(result);
}

std::int64_t BCDtoDec(const unsigned char* data, int count)
{
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 100 + (data[i] >> 4) * 10 + (data[i] & 0xF);
    return static_cast<std::int64_t>(value);
}

int DectoBCD(int value, unsigned char* out, int count)
{
    for (int i = count - 1; i >= 0; --i, value /= 100)
        out[i] = static_cast<unsigned char>(value / 10 % 10 << 4 | value % 10);
    return 0;
}

int Hex2Ascii(const char* text, char* out)
{
    int digits = 0;
    for (; *text; ++text) {
        int digit = 0;
        if (std::from_chars(text, text + 1, digit, 16).ec != std::errc())
            continue;
        char& byte = out[digits / 2];
        byte = static_cast<char>(digits % 2 == 0 ? digit << 4 : byte | digit);
        ++digits;
    }
    return digits / 2;
}

int Ascii2Hex(const char* text, char* out)
{
    char* end = out;
    for (; *text; ++text)
        end = fmt::format_to(end, "{:02X} ", static_cast<unsigned char>(*text));
    *end = '\0';
    return static_cast<int>(end - out);
}
