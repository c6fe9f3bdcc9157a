#include "support/Str.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kScratchSize = 32000;
constexpr int kUnitCount = 4;
constexpr const char* units[] = {"B", "KB", "MB", "GB", "B/s", "KB/s", "MB/s", "GB/s"};

/// Buffers that are handed out in turn, so that a few results can be used in one expression.
class BufferRing {
public:
    static constexpr int kSize = 16384;

    char* next()
    {
        std::string& buffer = m_buffers[m_next++ % m_buffers.size()];
        buffer.resize(kSize);
        return buffer.data();
    }

private:
    std::array<std::string, 4> m_buffers;
    std::size_t m_next = 0;
};

float bytesIn(int unit)
{
    return std::ldexp(1.0f, 10 * unit);
}

} // namespace

void icStr::Copynz(char* dest, const char* src, int size)
{
    if (src && size >= 1)
        dest[std::string_view(src).copy(dest, size - 1)] = '\0';
}

void icStr::Append(char* dest, int size, const char* src)
{
    const int used = static_cast<int>(std::strlen(dest));
    Copynz(dest + used, src, size - used);
}

int icStr::vsnPrintf(char* dest, int size, const char* format, va_list args)
{
    if (size < 1)
        return -1;
    const int length = std::vsnprintf(dest, size, format, args);
    dest[size - 1] = '\0';
    return length < 0 || length >= size ? -1 : length;
}

int icStr::snPrintf(char* dest, int size, const char* format, ...)
{
    // Formatting aside lets an argument point into `dest`.
    icStr text;
    va_list args;
    va_start(args, format);
    vsprintf(text, format, args);
    va_end(args);
    Copynz(dest, text.c_str(), size);
    return std::min(text.Length(), size);
}

int vsprintf(icStr& out, const char* format, va_list args)
{
    std::array<char, kScratchSize - 1> scratch{};
    const int length = icStr::vsnPrintf(scratch.data(), scratch.size(), format, args);
    out = scratch.data();
    return length;
}

int sprintf(icStr& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int length = vsprintf(out, format, args);
    va_end(args);
    return length;
}

char* va(const char* format, ...)
{
    thread_local BufferRing ring;
    char* buffer = ring.next();
    va_list args;
    va_start(args, format);
    icStr::vsnPrintf(buffer, BufferRing::kSize, format, args);
    va_end(args);
    return buffer;
}

const char* icStr::FloatArrayToString(const float* values, int count, int precision)
{
    icStr text;
    for (int i = 0; i < count; ++i) {
        text.m_text += fmt::format("{}{:.{}f}", i > 0 ? " " : "", values[i], std::max(precision, 0));
        if (precision > 0) {
            text.StripTrailing('0');
            text.StripTrailing('.');
        }
    }
    thread_local BufferRing ring;
    char* buffer = ring.next();
    Copynz(buffer, text.c_str(), BufferRing::kSize);
    return buffer;
}

int icStr::BestUnit(const char* format, float value, Measure_t measure)
{
    int unit = 0;
    while (unit + 1 < kUnitCount && value > bytesIn(unit + 1))
        ++unit;
    SetUnit(format, value, unit, measure);
    return unit;
}

void icStr::SetUnit(const char* format, float value, int unit, Measure_t measure)
{
    unit = std::clamp(unit, 0, kUnitCount - 1);
    sprintf(*this, format, static_cast<double>(value / bytesIn(unit)));
    m_text += fmt::format(" {}", units[measure * kUnitCount + unit]);
}

icStr icStr::FormatNumber(int number)
{
    std::string groups;
    for (; number >= 1000; number /= 1000)
        groups.insert(0, fmt::format(",{:03}", number % 1000));
    return from(fmt::format("{:>11}", fmt::format("{}{}", number, groups)));
}
