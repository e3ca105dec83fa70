/*
 * Drives a BatchSetup to its end. It asks the machine for the next step, runs the matching
 * blocking operation and feeds the outcome back, reporting progress before the first step and
 * after each one.
 */
#include "setup/batch_run.h"

namespace vistrel {

void runBatch(BatchSetup& batch, BatchCameraOperations& operations,
              const std::function<bool()>& cancelled, const BatchProgress& progress) {
    const auto report = [&] {
        if (progress) {
            progress(batch);
        }
    };
    report();
    bool cancelling = false;
    while (!batch.finished()) {
        // Cancellation is asked only until it first says yes. After cancel(), a row in Follow
        // keeps its step, so the loop still runs that follow before the batch finishes.
        if (!cancelling && cancelled && cancelled()) {
            cancelling = true;
            batch.cancel(); // a camera being followed is followed to its end
            report();
            continue;
        }
        const BatchStep step = batch.next();
        const BatchRow& row = batch.rows()[step.row];
        switch (step.kind) {
        case BatchStepKind::LogIn:
            batch.loggedIn(operations.logIn(row));
            break;
        case BatchStepKind::CheckAddress:
            batch.addressChecked(operations.checkAddress(row, step.address));
            break;
        case BatchStepKind::FindFreeAddress:
            batch.freeAddressFound(operations.findFreeAddress(row, batch.assignedAddresses()));
            break;
        case BatchStepKind::CheckSettings:
            batch.settingsChecked(operations.checkSettings(row));
            break;
        case BatchStepKind::Write:
            operations.write(row);
            // Writing returns no outcome; written() only moves the row on to Follow.
            batch.written();
            break;
        case BatchStepKind::Follow:
            batch.followed(operations.follow(row));
            break;
        case BatchStepKind::Done:
            break;
        }
        report();
    }
}

} // namespace vistrel
