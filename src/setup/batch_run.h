#pragma once
// Runs a set-up of several cameras through operations that each finish before they return: the
// command line's, over its UDP session, and the tests' scripted cameras. The window runs the
// same steps asynchronously from BatchSetup::next().

#include "setup/batch_setup.h"

#include <functional>

namespace vistrel {

class BatchCameraOperations {
public:
    virtual ~BatchCameraOperations() = default;

    // Reads the camera and tries the current password as the login does.
    virtual LoginReply logIn(const BatchRow& row) = 0;
    // Whether another camera or device uses the address (the conflict check).
    virtual AddressVerdict checkAddress(const BatchRow& row, const Ipv4Address& address) = 0;
    // A free address of the camera's network, none of `taken`, with its netmask, gateway and
    // DNS.
    virtual std::optional<FixedAddress> findFreeAddress(const BatchRow& row,
                                                        const std::vector<Ipv4Address>& taken) = 0;
    // Types row.asked (and a new password, when one is set) into the camera's settings panel
    // and runs the checks of the confirm operation, sending nothing.
    virtual CheckResult checkSettings(const BatchRow& row) = 0;
    // Sends what checkSettings checked.
    virtual void write(const BatchRow& row) = 0;
    // Follows the camera by its MAC until it reports what was asked or the wait is over.
    virtual FollowReply follow(const BatchRow& row) = 0;
};

// Told the batch before its first step and after every step, so that a window can show each
// row's result and the row being worked on (next().row while not finished).
using BatchProgress = std::function<void(const BatchSetup& batch)>;

// Runs every step to the end. `cancelled` is asked before each step; once it says yes the
// batch is cancelled.
void runBatch(BatchSetup& batch, BatchCameraOperations& operations,
              const std::function<bool()>& cancelled = {}, const BatchProgress& progress = {});

} // namespace vistrel
