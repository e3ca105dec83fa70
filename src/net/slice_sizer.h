#pragma once
// How many waiting replies the GUI thread takes in one turn of its event loop: as many as the
// turns before show it handles within its time budget, so that a burst of thousands of cameras
// never keeps the window from painting or answering for long. The first slice is small, so the
// first cameras show at once.

#include <chrono>
#include <cstddef>

namespace vistrel::net {

class SliceSizer {
public:
    static constexpr std::chrono::nanoseconds kBudget = std::chrono::milliseconds(8);
    static constexpr std::size_t kFirst = 256;
    static constexpr std::size_t kFewest = 16;
    static constexpr std::size_t kMost = 1 << 16;

    std::size_t next() const { return next_; }
    // A turn handled `replies` replies in `spent`.
    void record(std::size_t replies, std::chrono::nanoseconds spent);

private:
    std::size_t next_ = kFirst;
    double costPerReply_ = 0; // nanoseconds; 0 until the first turn
};

} // namespace vistrel::net
