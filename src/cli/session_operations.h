#pragma once
// The steps of a set-up of several cameras over a UDP session: each camera read afresh and
// logged into by its MAC, its address checked for conflicts or a free one found, its settings
// typed into its settings panel and checked, then written and followed by its MAC until it
// comes back. --apply runs them on the main thread, the window on a thread of its own.

#include "cli/camera_session.h"
#include "cli/password_prompt.h"
#include "cli/requested_settings.h"
#include "setup/batch_run.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// A camera keeps its reading from its login to its write, since a plan checks every camera
// first. The passwords are borrowed and must outlive the operations.
class SessionOperations : public BatchCameraOperations {
public:
    // fresh: the new administrator password with its confirmation, when one is set.
    SessionOperations(CameraSession& session, const SecretText& password,
                      const std::optional<PasswordOutcome>& fresh, int waitMilliseconds);

    LoginReply logIn(const BatchRow& row) override;
    AddressVerdict checkAddress(const BatchRow& row, const Ipv4Address& address) override;
    std::optional<FixedAddress> findFreeAddress(const BatchRow& row,
                                                const std::vector<Ipv4Address>& taken) override;
    CheckResult checkSettings(const BatchRow& row) override;
    void write(const BatchRow& row) override;
    FollowReply follow(const BatchRow& row) override;

private:
    struct Camera {
        std::unique_ptr<CameraReading> reading;
        RequestedSettings asked;
        std::vector<std::uint8_t> datagram;
    };

    const CameraReading& readingOf(const BatchRow& row) {
        return *cameras_[row.camera.mac].reading;
    }

    CameraSession& session_;
    const SecretText& password_;
    const std::optional<PasswordOutcome>& fresh_;
    int wait_;
    std::map<MacAddress, Camera> cameras_;
};

} // namespace vistrel
