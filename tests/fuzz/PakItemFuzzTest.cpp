#include "support/PakItem.h"
#include "tests/fuzz/Mutations.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

} // namespace

TEST(PakItemFuzz, DamagedItemsGiveContentWithinBoundsOrNone)
{
    fuzz::Dice dice(1);
    for (int round = 0; round < kRounds * fuzz::soakFactor(); ++round) {
        const std::string item = damagedItem(dice);
        // A buffer of the exact size, so that the sanitizer sees a read of even one byte too many.
        std::vector<unsigned char> bytes(item.begin(), item.end());
        unsigned char* content = nullptr;
        std::int64_t length = -1;
        const int result = GetPakData(bytes.data(), std::ssize(bytes), &content, &length);

        ASSERT_TRUE(length >= 0 && length <= kLargestContent) << "round " << round;
        ASSERT_TRUE(std::string(content, content + length) == unpackResource(item)) << "round " << round;
        if (result == kPakDecoded)
            std::free(content);
        else
            ASSERT_EQ(content + length, bytes.data() + bytes.size()) << "round " << round;
    }
}
