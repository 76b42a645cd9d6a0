/*
 * On glibc, fixes the block size from which malloc uses mmap; elsewhere it does nothing.
 */
#include "ui/large_text_allocation.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kronvik {

void MapLargeTextAllocations() {
#ifdef __GLIBC__
  constexpr int kMappedBlockBytes = 1 << 20;
  // Setting the threshold also stops glibc from raising it as mapped blocks are freed.
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
}

}  // namespace kronvik
