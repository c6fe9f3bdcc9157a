#include "support/Gzip.h"
#include "support/PakItem.h"
#include "tests/fuzz/Mutations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

using namespace std::string_literals;

namespace {

constexpr int kRounds = 500;
constexpr std::int64_t kLargestContent = 64 << 20;

std::string damagedItem(fuzz::Dice& dice)
{
    constexpr PakMethod kMethods[] = {PakMethod::Stored, PakMethod::Huffman, PakMethod::Gzip};
    const std::string content = fuzz::randomBytes(dice, dice.chance(0.1) ? 3000 : 60);
    const PakMethod method = dice.pick(kMethods);
    std::string item = packResource(content, method, static_cast<std::int16_t>(dice.chance(0.3) ? dice.below(99) : 0));
    EXPECT_TRUE(unpackResource(item) == content);

    if (dice.chance(0.1))
        return item.substr(0, kPakHeaderSize) + fuzz::randomBytes(dice, 300);
    for (int changes = dice.between(1, 4); changes > 0; --changes)
        fuzz::mutateBytes(dice, item);
    return item;
}

void expectContentWithinBoundsOrNone(const std::string& item)
{
    // A buffer of the exact size, so that the sanitizer sees a read of even one byte too many.
    std::vector<unsigned char> bytes(item.begin(), item.end());
    unsigned char* content = nullptr;
    std::int64_t length = -1;
    const int result = GetPakData(bytes.data(), std::ssize(bytes), &content, &length);

    ASSERT_TRUE(length >= 0 && length <= kLargestContent);
    ASSERT_TRUE(std::string(content, content + length) == unpackResource(item));
    if (result == kPakDecoded)
        std::free(content);
    else
        ASSERT_EQ(content + length, bytes.data() + bytes.size());
}

std::int64_t statusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        std::int64_t value = 0;
        if (name == field + ":" && status >> value)
            return value;
    }
    return -1;
}

/// How far the memory that the process holds rose above its start while `work` ran, in KiB. Linux keeps the peak, and
/// lets a process set it back to what it holds now.
std::optional<std::int64_t> peakGrowthKiB(const std::function<void()>& work)
{
    if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush))
        return std::nullopt;
    const std::int64_t before = statusKiB("VmRSS");
    work();
    const std::int64_t peak = statusKiB("VmHWM");
    return before < 0 || peak < 0 ? std::nullopt : std::optional(peak - before);
}

std::string zipped(const std::vector<std::uint8_t>& content)
{
    std::vector<std::uint8_t> payload;
    EXPECT_TRUE(encodeZip(content, payload));
    return {payload.begin(), payload.end()};
}

} // namespace

TEST(PakItemFuzz, DamagedItemsGiveContentWithinBoundsOrNone)
{
    fuzz::Dice dice(1);
    for (int round = 0; round < kRounds * fuzz::soakFactor(); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        expectContentWithinBoundsOrNone(damagedItem(dice));
        if (HasFatalFailure())
            return;
    }
}

TEST(PakItemFuzz, AnItemTakesNoMoreMemoryThanItsContent)
{
    const std::string gzipHeader = "k3\0\2\0\0"s;
    // The size that a gzip stream claims at its end, four little-endian bytes, replaced by 64 MiB.
    std::string claimsTheLargest = packResource("a few bytes", PakMethod::Gzip);
    claimsTheLargest.replace(claimsTheLargest.size() - 4, 4, "\0\0\0\4"s);
    // Ten bytes whose stream is followed by enough bytes for a claim of 64 MiB less one to be within what they could
    // inflate to, which used to be taken in full for a moment.
    const std::string claimsJustUnderTheLargest =
        packResource("ten bytes.", PakMethod::Gzip) + std::string(70'000, '\0') + "\xFF\xFF\xFF\x03"s;
    const struct {
        std::string item;
        std::size_t contentSize;
    } found[] = {
        // Ten bytes that claim 64 MiB, which used to be cleared in full before the decoding failed.
        {"k3\0\1\0\0\0\0\0\4"s, 0},
        {"k3\0\1\0\0\0\0\0\4"s + std::string(3000, '\xA5'), 0},
        {claimsTheLargest, 0},
        {claimsJustUnderTheLargest, 10},
        // 65 KB that inflate to the largest content, which took twice its size, and to a byte more, which took 100 MB
        // before it was refused.
        {packResource(std::string(kLargestContent, '\0'), PakMethod::Gzip), kLargestContent},
        {gzipHeader + zipped(std::vector<std::uint8_t>(kLargestContent + 1)), 0},
    };
    for (const auto& [item, contentSize] : found) {
        expectContentWithinBoundsOrNone(item);
        const auto growth = peakGrowthKiB([&] { EXPECT_EQ(unpackResource(item).size(), contentSize); });
        if (!growth)
            GTEST_SKIP() << "the system does not tell the peak of the memory";
        // Room for the sanitizer's shadow of the content, an eighth of it, and for the inflater.
        EXPECT_LT(*growth, contentSize / 1024 * 9 / 8 + (8 << 10)) << item.size() << " bytes";
    }
}
