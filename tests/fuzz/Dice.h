#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace fuzz {

/// The chance of a monkey or a fuzzer. It is kept apart from the game's, so that one seed makes the same choices
/// however often the game draws, and with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_engine(seed) {}

    std::size_t below(std::size_t limit) { return m_engine() % limit; }
    int between(int low, int high) { return low + static_cast<int>(below(high - low + 1)); }
    double fraction() { return static_cast<double>(m_engine() >> 11) * 0x1p-53; }
    bool chance(double probability) { return fraction() < probability; }

    const auto& pick(const auto& items) { return *std::next(std::begin(items), below(std::size(items))); }

private:
    std::mt19937_64 m_engine;
};

/// How many times longer than usual the random tests run: VELMORA_SOAK, or 1.
int soakFactor();

} // namespace fuzz
