#pragma once

#include <cstdint>

namespace support {

/// The one source of chance for the client. It is seeded by the system unless a script or a test wants a run to repeat.
/// Any thread may draw. It is not fit for keys or other secrets.
class Random {
public:
    static void seed(std::uint64_t value);

    static std::uint64_t bits();

    /// A whole number from `low` to `high`, both included.
    static int between(int low, int high);

    /// A number from `low` up to `high`.
    static float real(float low = 0.0f, float high = 1.0f);
};

} // namespace support
