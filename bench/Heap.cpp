#include "bench/Heap.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <malloc.h>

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

[[maybe_unused]] void add(std::int64_t bytes)
{
    g_live[static_cast<int>(t_side)].fetch_add(bytes, std::memory_order_relaxed);
}

[[maybe_unused]] void count(void* block, std::int64_t sign)
{
    if (block && g_isCounting.load(std::memory_order_relaxed))
        add(sign * static_cast<std::int64_t>(malloc_usable_size(block)));
}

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

// The C library's own allocator, under the names that it keeps for those who stand in front of it. Every block is
// still one of its own, so its other functions (malloc_usable_size, malloc_trim, mallinfo2) work on all of them.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* block);
}

namespace {

using bench::heap::add;
using bench::heap::count;

void* counted(void* block)
{
    count(block, 1);
    return block;
}

} // namespace

extern "C" {

void* malloc(std::size_t size) noexcept
{
    return counted(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    return counted(__libc_calloc(count, size));
}

void* realloc(void* block, std::size_t size) noexcept
{
    const bool isCounting = block && bench::heap::isCounting();
    const auto before = isCounting ? static_cast<std::int64_t>(malloc_usable_size(block)) : 0;
    void* const moved = __libc_realloc(block, size);
    // A failed realloc leaves the block as it was; one to size 0 frees it.
    if (moved || size == 0) {
        add(-before);
        counted(moved);
    }
    return moved;
}

void free(void* block) noexcept
{
    count(block, -1);
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* const made = counted(__libc_memalign(alignment, size));
    if (!made && size != 0)
        return ENOMEM;
    *block = made;
    return 0;
}

void* valloc(std::size_t size) noexcept
{
    return counted(__libc_valloc(size));
}

void* pvalloc(std::size_t size) noexcept
{
    return counted(__libc_pvalloc(size));
}

} // extern "C"

#endif
