#pragma once

/// The heap's live bytes, told apart by whose turn it is. The benchmark's own allocator functions stand in front of the
/// C library's and count every block that is made or freed, from any library, by the size that the allocator gave it.
/// The count is of the side whose turn it is on the calling thread, so a figure is what that side has made and not
/// yet freed since counting began. Under a sanitizer, which brings its own allocator, nothing is counted.
namespace bench::heap {

enum class Side { Client, Server };

/// Whose turn it is on this thread. Threads start as the client's.
void setSide(Side side);

/// From now on, in this process.
void startCounting();
bool isCounting();

/// Bytes made minus bytes freed by that side since counting began, in megabytes of 2^20 bytes.
double liveMemory(Side side);

/// All that the allocator holds for blocks in use, after it has handed what it can back to the system. This counts
/// every block, including those from before counting began, and the allocator's own headers.
double allocatedMemory();

} // namespace bench::heap
