/*
 * Keeps replies in a deque of optional slots numbered from firstSlot_. A dropped unexpected reply
 * empties its slot in place, so unexpected_ can name slots by a stable number. push charges each
 * reply its cost, evicts the oldest unexpected replies until the new one fits, and refuses a
 * camera whose caption is already waiting. take and takeAll remove replies from the front, keeping
 * size_, bytes_, waitingCameras_ and unexpected_ in step.
 */
#include "net/reply_queue.h"

namespace vistrel::net {

ReplyQueue::ReplyQueue(std::size_t capacityBytes) : capacityBytes_(capacityBytes) {}

std::size_t ReplyQueue::costOf(const ReceivedReply& reply) {
    // The cost is the struct size plus the string or datagram bytes. For example, a camera whose
    // columns hold 40 characters costs sizeof(ReceivedReply) plus 40 plus its interface texts.
    std::size_t cost = sizeof(ReceivedReply);
    if (const DiscoveredCamera* camera = reply.camera()) {
        for (const std::string& column : camera->row.columns) {
            cost += column.size();
        }
        cost += camera->row.interfaceName.size() + camera->row.interfaceNetworks.size();
    } else if (const OtherReply* other = reply.other()) {
        cost += other->datagram.size();
    }
    return cost;
}

bool ReplyQueue::push(ReceivedReply reply) {
    const DiscoveredCamera* camera = reply.camera();
    if (camera && waitingCameras_.contains(camera->row.caption())) {
        ++counts_.duplicates;
        return false;
    }
    const std::size_t cost = costOf(reply);
    // Eviction runs even when the incoming reply is itself unexpected, so newer unexpected replies
    // push out older ones.
    while (bytes_ + cost > capacityBytes_ && !unexpected_.empty()) {
        dropOldestUnexpected();
    }
    if (bytes_ + cost > capacityBytes_) {
        ++(reply.expected ? counts_.droppedExpected : counts_.droppedUnexpected);
        return false;
    }
    if (camera) {
        waitingCameras_.insert(camera->row.caption());
    }
    if (!reply.expected) {
        // The number is the reply's index in slots_ plus firstSlot_. For example, with firstSlot_
        // at 10 and three slots already queued, this reply becomes slot 13.
        unexpected_.push_back(firstSlot_ + slots_.size());
    }
    slots_.emplace_back(std::move(reply));
    bytes_ += cost;
    ++size_;
    return true;
}

void ReplyQueue::dropOldestUnexpected() {
    // unexpected_ holds only numbers of occupied slots, so this slot has a value.
    std::optional<ReceivedReply>& slot = slots_[unexpected_.front() - firstSlot_];
    unexpected_.pop_front();
    if (const DiscoveredCamera* camera = slot->camera()) {
        waitingCameras_.erase(camera->row.caption());
    }
    bytes_ -= costOf(*slot);
    --size_;
    slot.reset();
    ++counts_.droppedUnexpected;
}

ReplyBatch ReplyQueue::takeAll() {
    ReplyBatch batch;
    batch.reserve(size_);
    for (std::optional<ReceivedReply>& slot : slots_) {
        if (slot) {
            batch.push_back(std::move(*slot));
        }
    }
    // firstSlot_ keeps growing, so slot numbers stay unique across takes.
    firstSlot_ += slots_.size();
    slots_.clear();
    unexpected_.clear();
    waitingCameras_.clear();
    size_ = 0;
    bytes_ = 0;
    return batch;
}

ReplyBatch ReplyQueue::take(std::size_t most) {
    // Taking at least everything is the same as takeAll, which also clears the empty slots.
    if (most >= size_) {
        return takeAll();
    }
    ReplyBatch batch;
    batch.reserve(most);
    // Empty slots left by drops are popped without counting toward most. Because most is below
    // size_, live replies remain and the loop cannot run off the deque.
    while (batch.size() < most) {
        std::optional<ReceivedReply>& slot = slots_.front();
        if (slot) {
            if (const DiscoveredCamera* camera = slot->camera()) {
                waitingCameras_.erase(camera->row.caption());
            }
            bytes_ -= costOf(*slot);
            --size_;
            batch.push_back(std::move(*slot));
        }
        slots_.pop_front();
        ++firstSlot_;
    }
    // Drops the numbers of the slots just removed. Both lists run oldest first, so those numbers
    // sit at the front of unexpected_.
    while (!unexpected_.empty() && unexpected_.front() < firstSlot_) {
        unexpected_.pop_front();
    }
    return batch;
}

} // namespace vistrel::net
