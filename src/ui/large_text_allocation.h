#pragma once

namespace kronvik {

// The protocol window's text and its line index grow by doubling when a run is added; kept in
// the heap, each growth copies them whole, tens of megabytes with a large protocol. Mapped, they
// grow in place. Process-wide, so called once at start, before any window exists.
void MapLargeTextAllocations();

}  // namespace kronvik
