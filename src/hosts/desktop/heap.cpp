#include "hosts/desktop/heap.h"

#include <malloc.h>

namespace quarvel {

void returnLargeBlocksToSystem() {
#ifdef __GLIBC__
    constexpr int largeBlock = 1 << 20;
    // Room for what a software rasteriser takes and frees in every frame.
    constexpr int keptFree = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, keptFree);
#endif
}

} // namespace quarvel
