#include "bench/Heap.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>
#include <unistd.h>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define VELMORA_COUNTS_HEAP 1
#else
#define VELMORA_COUNTS_HEAP 0
#endif

namespace bench::heap {
namespace {

constexpr double kMegabyte = 1 << 20;

thread_local Side t_side = Side::Client;
std::atomic<bool> g_isCounting = false;
std::atomic<std::int64_t> g_live[2];
std::atomic<std::int64_t> g_held;

} // namespace

void setSide(Side side)
{
    t_side = side;
}

void startCounting()
{
    g_isCounting = VELMORA_COUNTS_HEAP;
}

bool isCounting()
{
    return g_isCounting;
}

double liveMemory(Side side)
{
    return static_cast<double>(g_live[static_cast<int>(side)].load()) / kMegabyte;
}

double heldMemory()
{
    return static_cast<double>(g_held.load()) / kMegabyte;
}

double allocatedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
    const struct mallinfo2 totals = mallinfo2();
    return static_cast<double>(totals.uordblks + totals.hblkhd) / kMegabyte;
#else
    return 0;
#endif
}

} // namespace bench::heap

#if VELMORA_COUNTS_HEAP

// The C library's own allocator, under the names that it keeps for those who stand in front of it. Each block of
// the program's lies inside one of its blocks, behind a header, so mallinfo2 and malloc_trim still see them all.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

using bench::heap::g_held;
using bench::heap::g_isCounting;
using bench::heap::g_live;
using bench::heap::Side;
using bench::heap::t_side;

/// What malloc's blocks are aligned for, and so the size of the header that keeps the program's block aligned as well.
constexpr std::size_t kHeaderSize = alignof(std::max_align_t);
constexpr unsigned kPlainShift = std::countr_zero(kHeaderSize);
constexpr std::size_t kLargestAlignment = std::numeric_limits<std::size_t>::max() / 2 + 1;

/// The program's address is sealed with a bit that no address of a process has, in the word where the allocator
/// keeps the size of a block of its own, whose sizes never have that bit. So a block that was not made here (none
/// should be, but the dynamic loader and the C library have their ways) is never taken for one that was.
constexpr std::uintptr_t kSeal = 0xB10C'5EA1'0000'0000;

/// In front of every block made here.
struct Header {
    /// What the program asked for.
    std::uint64_t size : 56;
    /// The program's block lies 2^shift bytes into the allocator's: the header's size, or the alignment asked for.
    std::uint64_t shift : 6;
    std::uint64_t side : 1;
    /// Whether counting had begun: a block from before then is charged to nobody when it is freed.
    std::uint64_t isCounted : 1;
    std::uintptr_t seal;
};
static_assert(sizeof(Header) == kHeaderSize);

// The allocator keeps each of its blocks' sizes in the word in front of it, with three flags in the low bits.
constexpr std::size_t kChunkFlags = 0b111;
constexpr std::size_t kIsMapped = 0b010;

std::size_t chunkWord(const void* base)
{
    return static_cast<const std::size_t*>(base)[-1];
}

/// What a block of the allocator's takes of it, as its own figures count it.
std::int64_t footprint(const void* base)
{
    return static_cast<std::int64_t>(chunkWord(base) & ~kChunkFlags);
}

/// What a block of the allocator's holds for the program.
std::size_t usableSize(const void* base)
{
    const std::size_t word = chunkWord(base);
    return (word & ~kChunkFlags) - ((word & kIsMapped) ? 2 : 1) * sizeof(std::size_t);
}

Header& headerOf(void* block)
{
    return static_cast<Header*>(block)[-1];
}

std::uintptr_t sealOf(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block) ^ kSeal;
}

bool isOurs(void* block)
{
    return headerOf(block).seal == sealOf(block);
}

void charge(const Header& header, std::int64_t sign)
{
    if (header.isCounted)
        g_live[header.side].fetch_add(sign * static_cast<std::int64_t>(header.size), std::memory_order_relaxed);
}

/// Puts the program's block and its header into a block of the allocator's, and counts it.
void* place(void* base, std::size_t size, unsigned shift)
{
    if (!base)
        return nullptr;
    void* const block = static_cast<char*>(base) + (std::size_t{1} << shift);
    const bool isCounted = g_isCounting.load(std::memory_order_relaxed);
    const Side side = isCounted ? t_side : Side::Client;
    Header& header = headerOf(block);
    header = {.size = size,
              .shift = shift,
              .side = static_cast<unsigned>(side),
              .isCounted = isCounted,
              .seal = sealOf(block)};
    charge(header, 1);
    g_held.fetch_add(footprint(base), std::memory_order_relaxed);
    return block;
}

/// Takes a block of ours off the count, and gives the allocator's block that holds it.
void* unplace(void* block)
{
    Header& header = headerOf(block);
    void* const base = static_cast<char*>(block) - (std::size_t{1} << header.shift);
    charge(header, -1);
    g_held.fetch_sub(footprint(base), std::memory_order_relaxed);
    header.seal = 0;
    return base;
}

bool fits(std::size_t size, std::size_t extra)
{
    if (size <= std::numeric_limits<std::size_t>::max() - extra)
        return true;
    errno = ENOMEM;
    return false;
}

void* makeBlock(std::size_t size)
{
    return fits(size, kHeaderSize) ? place(__libc_malloc(size + kHeaderSize), size, kPlainShift) : nullptr;
}

void* makeAligned(std::size_t alignment, std::size_t size)
{
    if (alignment <= kHeaderSize)
        return makeBlock(size);
    if (alignment > kLargestAlignment) {
        errno = EINVAL;
        return nullptr;
    }
    // As the allocator does, an alignment that is no power of two is taken to the next one.
    alignment = std::bit_ceil(alignment);
    if (!fits(size, alignment))
        return nullptr;
    return place(__libc_memalign(alignment, size + alignment), size, std::countr_zero(alignment));
}

void freeBlock(void* block)
{
    if (block)
        __libc_free(isOurs(block) ? unplace(block) : block);
}

/// A realloc that the allocator cannot do in place of ours: that of an aligned block, or of one not made here.
void* moveBlock(void* block, std::size_t size)
{
    void* const moved = makeBlock(size);
    if (!moved)
        return nullptr;
    const std::size_t kept = isOurs(block) ? headerOf(block).size : usableSize(block);
    std::memcpy(moved, block, std::min(kept, size));
    freeBlock(block);
    return moved;
}

/// A resized block is made anew: the side that resizes it is the one that made it, and counting may have begun since.
void* resizeBlock(void* block, std::size_t size)
{
    if (!block)
        return makeBlock(size);
    // As the allocator does, a realloc to nothing frees the block.
    if (size == 0) {
        freeBlock(block);
        return nullptr;
    }
    if (!isOurs(block) || headerOf(block).shift != kPlainShift)
        return moveBlock(block, size);
    if (!fits(size, kHeaderSize))
        return nullptr;
    const Header before = headerOf(block);
    void* const base = static_cast<char*>(block) - kHeaderSize;
    const std::int64_t footprintBefore = footprint(base);
    void* const resized = __libc_realloc(base, size + kHeaderSize);
    // A failed realloc leaves the block as it was.
    if (!resized)
        return nullptr;
    charge(before, -1);
    g_held.fetch_sub(footprintBefore, std::memory_order_relaxed);
    return place(resized, size, kPlainShift);
}

bool isProduct(std::size_t count, std::size_t size, std::size_t& product)
{
    if (!__builtin_mul_overflow(count, size, &product))
        return true;
    errno = ENOMEM;
    return false;
}

std::size_t pageSize()
{
    static const auto size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

/// What a new thread needs to start on its maker's side.
struct ThreadStart {
    void* (*routine)(void*);
    void* argument;
    Side side;
};

void* startOnSide(void* start)
{
    const ThreadStart copy = *static_cast<ThreadStart*>(start);
    delete static_cast<ThreadStart*>(start);
    t_side = copy.side;
    return copy.routine(copy.argument);
}

} // namespace

extern "C" {

void* malloc(std::size_t size) noexcept
{
    return makeBlock(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    std::size_t total = 0;
    if (!isProduct(count, size, total) || !fits(total, kHeaderSize))
        return nullptr;
    return place(__libc_calloc(1, total + kHeaderSize), total, kPlainShift);
}

void* realloc(void* block, std::size_t size) noexcept
{
    return resizeBlock(block, size);
}

void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept
{
    std::size_t total = 0;
    return isProduct(count, size, total) ? resizeBlock(block, total) : nullptr;
}

void free(void* block) noexcept
{
    freeBlock(block);
}

std::size_t malloc_usable_size(void* block) noexcept
{
    if (!block)
        return 0;
    return isOurs(block) ? headerOf(block).size : usableSize(block);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    return makeAligned(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return makeAligned(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept
{
    if (alignment % sizeof(void*) != 0 || !std::has_single_bit(alignment))
        return EINVAL;
    void* const made = makeAligned(alignment, size);
    if (!made)
        return ENOMEM;
    *block = made;
    return 0;
}

void* valloc(std::size_t size) noexcept
{
    return makeAligned(pageSize(), size);
}

void* pvalloc(std::size_t size) noexcept
{
    const std::size_t page = pageSize();
    if (!fits(size, page))
        return nullptr;
    return makeAligned(page, std::max<std::size_t>((size + page - 1) / page * page, page));
}

/// A new thread starts on the side of the one that starts it: the server's HTTP threads are the server's.
int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*),
                   void* argument) noexcept
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    auto* const start = new (std::nothrow) ThreadStart{routine, argument, t_side};
    if (!start)
        return EAGAIN;
    const int failure = create(thread, attributes, startOnSide, start);
    if (failure != 0)
        delete start;
    return failure;
}

} // extern "C"

#endif
