#pragma once

#include <cstdint>

// Conversions between bytes, big-endian numbers, packed BCD and hex text. Those that only write return 0.

/// Inverts every bit.
int convert(unsigned char* out, const unsigned char* in, int count);
/// The big-endian value of up to eight bytes, and its reverse.
std::int64_t HextoDec(const unsigned char* data, int count);
int DectoHex(int value, unsigned char* out, int count);
/// 1 for an exponent of zero or less.
std::int64_t power(int base, int exponent);
/// Packed BCD holds two decimal digits in a byte, the highest first.
std::int64_t BCDtoDec(const unsigned char* data, int count);
int DectoBCD(int value, unsigned char* out, int count);
/// Packs the hex digits of a text into bytes, skipping all else, and returns the number of whole bytes. An odd digit
/// is left in the high half of the next byte.
int Hex2Ascii(const char* text, char* out);
/// Writes two upper-case digits and a blank for each byte, then a zero, and returns the length.
int Ascii2Hex(const char* text, char* out);
