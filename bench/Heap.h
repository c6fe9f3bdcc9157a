#pragma once

/// The heap's live bytes, told apart by the side that made each block. The benchmark's own allocator functions stand in
/// front of the C library's and note in front of every block which side made it and whether counting had begun, so
/// that a free is charged to the side that made the block, or to none when it was made before counting. A block goes to
/// the side whose turn it is on the thread that makes it, and a new thread starts on its maker's side. Under a
/// sanitizer, which brings its own allocator, nothing is counted.
namespace bench::heap {

enum class Side { Client, Server };

/// Whose turn it is on this thread. The first thread starts as the client's; every other one as its maker's side.
void setSide(Side side);

/// From now on, in this process.
void startCounting();
bool isCounting();

/// Bytes asked for and not yet freed, of the blocks that side has made since counting began, in megabytes of 2^20.
double liveMemory(Side side);

/// What the blocks that are not yet freed take of the allocator, made before counting began or after, each with the
/// allocator's and this count's own headers. The allocator's own figure should match it but for what the allocator
/// keeps for itself: its arenas' headers and each thread's cache of freed small blocks.
double heldMemory();

/// All that the allocator holds for blocks in use, after it has handed what it can back to the system.
double allocatedMemory();

} // namespace bench::heap
