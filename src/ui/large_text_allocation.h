#pragma once

namespace kronvik {

// A text editor's tables grow by doubling; kept in the heap, each growth copies them whole and
// stops the display for a tenth of a second with a protocol of tens of megabytes. Mapped,
// they grow in place. Process-wide, so called once at start, before any window exists.
void MapLargeTextAllocations();

}  // namespace kronvik
