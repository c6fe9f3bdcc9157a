/*
 * Blurs an image in place, first along the rows and then along the columns of that result.
 * stackblur() checks the arguments and owns the scratch buffer, stackblurJob() picks the lines,
 * and blurLine() handles one channel of one line. Its cost per pixel does not depend on the
 * radius, because running sums are updated instead of adding up the window again.
 */
#include "ui/layout/StackBlur.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

namespace {

constexpr int kChannels = 4;
constexpr int kMinRadius = 2;
constexpr int kMaxRadius = 254;

/// Divides by the sum of the weights with a multiplication and a shift. The multiplier is the rounded-up reciprocal,
/// scaled into the range from 257 to 512.
class WeightDivider {
public:
    explicit WeightDivider(int radius)
    {
        const auto weights = static_cast<std::uint32_t>((radius + 1) * (radius + 1));
        m_shift = static_cast<int>(std::bit_width(weights)) + 8;
        // Radius 5 has weights of 36 in sum, so the shift is 14 and the multiplier 16384 / 36,
        // rounded up to 456. Rounding up keeps flat areas unchanged; with 455 a line of ones would
        // turn into zeros.
        m_multiplier = ((std::uint64_t{1} << m_shift) + weights - 1) / weights;
    }

    std::uint8_t operator()(std::uint64_t sum) const
    {
        return static_cast<std::uint8_t>(std::min<std::uint64_t>(sum * m_multiplier >> m_shift, 255));
    }

private:
    std::uint64_t m_multiplier;
    int m_shift;
};

/// Slides a triangular window along one channel of one line. The stack keeps the values under the window as they were
/// before the line was overwritten.
void blurLine(std::uint8_t* line, std::ptrdiff_t stride, int length, int radius, std::uint8_t* stack)
{
    const WeightDivider divide(radius);
    const int window = 2 * radius + 1;
    // Positions beyond either end repeat the edge pixel.
    const auto at = [&](int index) { return line[std::clamp(index, 0, length - 1) * stride]; };

    int sum = 0;
    int leaving = 0;
    int entering = 0;
    // The weights rise to the centre and fall again, 1 2 3 2 1 for radius 2. `leaving` sums the
    // values up to and including the centre, `entering` those after it.
    for (int offset = -radius; offset <= radius; ++offset) {
        const std::uint8_t value = stack[offset + radius] = at(offset);
        sum += value * (radius + 1 - std::abs(offset));
        (offset <= 0 ? leaving : entering) += value;
    }

    for (int index = 0; index < length; ++index) {
        // This reads at or ahead of the pixel being written, so the value is still the original
        // one.
        const std::uint8_t next = at(index + radius + 1);
        line[index * stride] = divide(sum);

        std::uint8_t& oldest = stack[index % window];
        entering += next;
        // One step to the right adds one to the weight of each value in `entering` and takes one
        // from each in `leaving`, so the difference of the two sums is the whole change.
        sum += entering - leaving;
        leaving -= oldest;
        oldest = next;

        // The value that becomes the new centre changes sides, since its weight falls from the
        // next step on.
        const std::uint8_t centre = stack[(index + radius + 1) % window];
        leaving += centre;
        entering -= centre;
    }
}

} // namespace

void stackblur(std::uint8_t* pixels, int width, int height, int radius, int workers)
{
    if (radius < kMinRadius || radius > kMaxRadius || workers != 1 || width <= 0 || height <= 0)
        return;
    // One line of one channel uses 2 * radius + 1 bytes at a time, and each call of blurLine()
    // fills them afresh.
    std::vector<std::uint8_t> stack((2 * radius + 1) * kChannels);
    for (const BlurPass pass : {BlurPass::Rows, BlurPass::Columns})
        stackblurJob(pixels, width, height, radius, workers, 0, pass, stack.data());
}

void stackblurJob(std::uint8_t* pixels, int width, int height, int radius, int workers, int worker, BlurPass pass,
                  std::uint8_t* stack)
{
    const bool rows = pass == BlurPass::Rows;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{width} * kChannels;
    const int lines = rows ? height : width;
    // Shares are contiguous and cover every line once: 10 lines among 3 workers split into 0-2,
    // 3-5 and 6-9.
    for (int line = worker * lines / workers; line < (worker + 1) * lines / workers; ++line) {
        std::uint8_t* start = pixels + line * (rows ? rowBytes : kChannels);
        for (int channel = 0; channel < kChannels; ++channel)
            blurLine(start + channel, rows ? kChannels : rowBytes, rows ? width : height, radius, stack);
    }
}
