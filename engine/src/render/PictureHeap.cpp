#include "render/PictureHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void KeepLargeBlocksOffTheHeap() {
#if defined(__GLIBC__)
    // A quarter of a megabyte: a small picture or a line of text stays on the heap, where
    // allocating is cheap; anything bigger is mapped and unmapped whole. Setting it also keeps
    // glibc from moving it again.
    constexpr int LARGE_BLOCK = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

} // namespace engine
