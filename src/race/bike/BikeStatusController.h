#pragma once

#include "data/models/BikeStatus.h"
#include "foundation/Prelude.h"
#include "race/bike/CrashInfo.h"

#include <optional>

namespace Tessaro::Bike {

class BikeController;

/// The rule that decides the next status of the bike on its node in every step, and settles its crashes. The two rule
/// sets differ in how the booster is charged and fired.
class AbsBikeStatusController : public Component {
public:
    /// A development aid: obstacles and rivals are met as if the bike were boosting.
    static inline bool IsBoostModeCheat = false;

    /// `pendingCrash` is the crash since the last step, if there was one.
    BikeStatus GetNextBikeStatus(BikeStatus curStatus, bool isSuccessed, bool missionFailed,
                                 const CrashInfo* pendingCrash);
    /// Deals the damage and knocks away what gives way.
    BikeStatus CheckHealthAndGetCrashStatus(BikeStatus status, const CrashInfo& crashInfo);
    /// The changes that time and speed bring.
    BikeStatus GetNextStatusWithoutSteering(BikeStatus curStatus);

    void KickOutObstacle(Node& obstacle, Vec3 normalVector);
    void KnockDownEnemy(Node& enemy, bool isBooster);

protected:
    BikeController& MyBikeController();
    /// Whether the player's touch drifts the bike in this status.
    bool CanDrift(BikeStatus curStatus);
    static BikeStatus KeepDrifting(BikeStatus curStatus);

private:
    /// The status that the player's touch asks for, if any.
    virtual std::optional<BikeStatus> GetSteeredStatus(BikeStatus curStatus) = 0;
    virtual BikeStatus GetStatusAfterDrift() = 0;
    /// The boosting bike has swept an obstacle or a rival away.
    virtual void OnEliminated() {}

    void Eliminate(const CrashInfo& crashInfo);
    bool IsHeadOn(const CrashInfo& crashInfo);
    void KnockAway(const CrashInfo& crashInfo, bool isBooster);

    Ref<BikeController> _myBikeController;
};

/// The default: drifting charges the booster, and the player fires it.
class BikeStatusControllerOfUserBooster : public AbsBikeStatusController {
private:
    std::optional<BikeStatus> GetSteeredStatus(BikeStatus curStatus) override;
    BikeStatus GetStatusAfterDrift() override { return BikeStatus::ACCEL; }
    void OnEliminated() override;
};

/// Every drift ends in a boost as long as itself.
class BikeStatusControllerOfBoosterAfterDrift : public AbsBikeStatusController {
private:
    std::optional<BikeStatus> GetSteeredStatus(BikeStatus curStatus) override;
    BikeStatus GetStatusAfterDrift() override;
};

} // namespace Tessaro::Bike
