#pragma once

namespace engine {

// Makes the C library give every large block (a picture, a decoded sound) memory of its own,
// handed back to the system the moment it is freed. Left to itself, glibc raises its threshold
// for that to the size of the largest such block freed so far (a full-screen picture, several
// megabytes), after which pictures of changing sizes come from the heap, leave holes in it and
// keep the process tens of megabytes above what it holds. Calling it again does nothing more.
void KeepLargeBlocksOffTheHeap();

} // namespace engine
