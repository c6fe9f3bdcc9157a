/*
 * Checks that blocks from the ordinary malloc family are counted, byte for byte, against the side
 * that was current when they were made. The fixture starts the counting and puts each test on the
 * client side. The tests then switch sides with setSide, make, resize or free blocks, and compare
 * live() with a reading taken just before, so whatever else is alive does not matter. The last
 * test compares the count's total with the allocator's own figure.
 */
#include "bench/Heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <malloc.h>

namespace {

using bench::heap::Side;

constexpr std::size_t kBlock = 3000;
constexpr std::size_t kMegabyte = 1 << 20;

/// Made before main, and so before counting began.
void* const g_oldBlock = std::malloc(kBlock);

/// A side's live bytes. Every figure is a whole number of bytes, which a double holds exactly.
double live(Side side)
{
    // Multiplying by a power of two changes only the exponent of a binary floating-point number,
    // so nothing is rounded here and the tests can compare with EXPECT_EQ.
    return bench::heap::liveMemory(side) * kMegabyte;
}

/// The compiler would leave out a block that is made and freed unused.
void* kept(void* block)
{
    // The empty assembly takes the pointer as input and claims to touch memory, so the compiler
    // must assume that the block is used and cannot drop the malloc and free around it.
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

bool isAligned(const void* block, std::size_t alignment)
{
    return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

class Heap : public testing::Test {
protected:
    void SetUp() override
    {
        bench::heap::startCounting();
        bench::heap::setSide(Side::Client);
    }
    void TearDown() override { bench::heap::setSide(Side::Client); }
};

TEST_F(Heap, AFreeIsChargedToTheSideThatMadeTheBlockAndToNoneForABlockFromBeforeCounting)
{
    const double client = live(Side::Client);
    const double server = live(Side::Server);
    std::free(g_oldBlock);
    EXPECT_EQ(live(Side::Client), client);

    void* const block = kept(std::malloc(kBlock));
    EXPECT_EQ(live(Side::Client), client + kBlock);
    // The side changes before the free, so the 3000 bytes must leave the client's figure although
    // the server is current. A count that charged the freeing side would fail both checks below.
    bench::heap::setSide(Side::Server);
    std::free(block);
    EXPECT_EQ(live(Side::Client), client);
    EXPECT_EQ(live(Side::Server), server);
}

TEST_F(Heap, ANewThreadStartsOnTheSideOfTheOneThatStartsIt)
{
    bench::heap::setSide(Side::Server);
    void* block = nullptr;
    double growth = 0;
    // Both readings are taken inside the thread, which keeps what std::thread allocates for itself
    // out of the growth. The join makes block and growth ready to be read here.
    std::thread([&] {
        const double before = live(Side::Server);
        block = std::malloc(kBlock);
        growth = live(Side::Server) - before;
    }).join();
    EXPECT_EQ(growth, kBlock);

    bench::heap::setSide(Side::Client);
    const double server = live(Side::Server);
    std::free(block);
    EXPECT_EQ(live(Side::Server), server - kBlock);
}

TEST_F(Heap, ResizingMakesTheBlockAnewOnTheSideThatResizesItAndKeepsWhatItHeld)
{
    auto* const block = static_cast<char*>(std::malloc(kBlock));
    std::memset(block, 'x', kBlock);
    const double client = live(Side::Client);
    const double server = live(Side::Server);

    // The block passes from one side to the other: the client loses its 3000 bytes and the server
    // gains the full 6000, not just the difference.
    bench::heap::setSide(Side::Server);
    auto* const resized = static_cast<char*>(std::realloc(block, 2 * kBlock));
    EXPECT_EQ(live(Side::Client), client - kBlock);
    EXPECT_EQ(live(Side::Server), server + 2 * kBlock);
    EXPECT_EQ(resized[0], 'x');
    EXPECT_EQ(resized[kBlock - 1], 'x');
    EXPECT_TRUE(isAligned(resized, alignof(std::max_align_t)));
    // The usable size must be exactly what was asked for, with no rounding up.
    EXPECT_EQ(malloc_usable_size(resized), 2 * kBlock);

    // Resizing to zero frees the block and gives null, so the server is back where it began.
    EXPECT_EQ(std::realloc(resized, 0), nullptr);
    EXPECT_EQ(live(Side::Server), server);
}

TEST_F(Heap, AlignedBlocksAreAlignedAndCountedLikeOthers)
{
    // 8 is the least that posix_memalign takes where pointers have eight bytes, and 4096 is a
    // usual page size. 3000 is no multiple of 64 or 4096, yet it must be counted unrounded.
    for (const std::size_t alignment : {std::size_t{8}, std::size_t{64}, std::size_t{4096}}) {
        SCOPED_TRACE(alignment);
        const double client = live(Side::Client);
        void* made = nullptr;
        ASSERT_EQ(posix_memalign(&made, alignment, kBlock), 0);
        void* const other = aligned_alloc(alignment, kBlock);
        EXPECT_TRUE(isAligned(made, alignment));
        EXPECT_TRUE(isAligned(other, alignment));
        EXPECT_EQ(live(Side::Client), client + 2 * kBlock);

        std::memset(made, 'y', kBlock);
        auto* const resized = static_cast<char*>(std::realloc(made, 2 * kBlock));
        EXPECT_EQ(resized[kBlock - 1], 'y');
        // 6000 bytes for the resized block and 3000 for the other, which is still held.
        EXPECT_EQ(live(Side::Client), client + 3 * kBlock);
        std::free(resized);
        std::free(other);
        EXPECT_EQ(live(Side::Client), client);
    }
    void* unaligned = nullptr;
    // An alignment must be a power of two, and posix_memalign returns its error instead of setting
    // errno.
    EXPECT_EQ(posix_memalign(&unaligned, 3, kBlock), EINVAL);
}

TEST_F(Heap, ACallocIsClearedAndOneThatWouldOverflowFails)
{
    const double client = live(Side::Client);
    auto* const block = static_cast<unsigned char*>(std::calloc(kBlock, 2));
    EXPECT_EQ(live(Side::Client), client + 2 * kBlock);
    EXPECT_EQ(std::memchr(block, 1, 2 * kBlock), nullptr);
    std::free(block);
    // Out of the compiler's sight, which would refuse such sizes.
    const volatile std::size_t huge = SIZE_MAX - 1;
    // With 64-bit sizes, huge / 2 is 2^63 - 1, and three times that does not fit. In the malloc
    // below, adding even two bytes of bookkeeping to the size would wrap round to zero. Neither
    // failure may change the count.
    EXPECT_EQ(std::calloc(huge / 2, 3), nullptr);
    EXPECT_EQ(std::malloc(huge), nullptr);
    EXPECT_EQ(live(Side::Client), client);
}

TEST_F(Heap, TheAllocatorsFigureFollowsWhatTheCountHolds)
{
    constexpr int kBlocks = 20000;
    constexpr double kAllocatorsOwn = 0.1;
    const auto unseen = [] { return bench::heap::allocatedMemory() - bench::heap::heldMemory(); };
    const double before = unseen();
    std::vector<void*> blocks;
    // Odd turns make plain blocks of 1 to 499 bytes, even turns aligned ones of 0 to 298, so
    // blocks of size zero take part too.
    for (int i = 0; i < kBlocks; ++i)
        blocks.push_back(i % 2 ? std::malloc(i % 500) : aligned_alloc(64, i % 300));
    void* const large = std::malloc(8 * kMegabyte);
    EXPECT_NEAR(unseen(), before, kAllocatorsOwn);
    for (void* block : blocks)
        std::free(block);
    std::free(large);
    // Measured again after the frees, so that the allocator's figure has to fall with the count as
    // well as rise with it.
    EXPECT_NEAR(unseen(), before, kAllocatorsOwn);
}

} // namespace
