#pragma once

#include "race/bike/BicycleController.h"
#include "race/bike/IBikeEventListener.h"

namespace Tessaro {

/// The race's listener: it keeps the play model and the mission counters, and moves the course on.
class BicycleController::BikeEventListener : public Bike::IBikeEventListener {
public:
    void Collided() override;
    void OnCrashFront() override;
    void OnTouchGold(Collider& gold) override;
    void OnTouchRainbowBox(Collider& box) override;
    void OnTouchDistance(Collider& marker) override;
    void UpdateBoosterStatus(bool start) override;
    void UpdateSpeed(float speed) override;
    void UpdateDriftStatus(bool status) override;
    void PassEnemy() override;
    void EliminateEnemy() override;
    void CrashEnemy() override;
    void EliminateObstacle() override;
    void CrashObstacle() override;

private:
    /// The first marker is the start line and counts for nothing.
    bool _enterDistance = false;
};

} // namespace Tessaro
