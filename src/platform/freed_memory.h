#pragma once
// Handing memory the program has freed back to the system.

namespace vistrel {

// Gives the pages of freed heap memory back to the system, so that memory used once (start-up,
// a large picture of a window now hidden) stops counting against the process. Where the C
// library keeps no such pages, nothing happens.
void returnFreedMemory();

// Serves every large block (128 KiB and more: pictures, file contents) from memory of its own,
// which goes back to the system as soon as the block is freed. By default glibc raises that
// size to the largest block freed so far, so after one large picture is let go, later blocks
// up to its size stay in the heap, and their pages with them.
void returnLargeBlocksWhenFreed();

} // namespace vistrel
