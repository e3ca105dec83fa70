#pragma once
// Handing memory the program has freed back to the system.

namespace vistrel {

// Gives the pages of freed heap memory back to the system, so that memory used once (start-up,
// a large picture of a window now hidden) stops counting against the process. Where the C
// library keeps no such pages, nothing happens.
void returnFreedMemory();

} // namespace vistrel
