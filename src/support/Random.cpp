#include "support/Random.h"

#include <mutex>
#include <random>

namespace support {
namespace {

std::mutex g_mutex;

std::mt19937_64& generator()
{
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

} // namespace

void Random::seed(std::uint64_t value)
{
    const std::scoped_lock lock(g_mutex);
    generator().seed(value);
}

std::uint64_t Random::bits()
{
    const std::scoped_lock lock(g_mutex);
    return generator()();
}

int Random::between(int low, int high)
{
    const std::scoped_lock lock(g_mutex);
    return high <= low ? low : std::uniform_int_distribution(low, high)(generator());
}

float Random::real(float low, float high)
{
    const std::scoped_lock lock(g_mutex);
    return low + (high - low) * std::uniform_real_distribution<float>()(generator());
}

} // namespace support
