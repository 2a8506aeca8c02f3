#pragma once

namespace Platform {
class Collider;
struct Collision;
} // namespace Platform

namespace Tessaro::Bike {

/// Receives what happens to the player's bike, at once and in the order in which it happens.
class IBikeEventListener {
public:
    virtual ~IBikeEventListener() = default;

    /// Any solid contact, before it is told apart.
    virtual void CollisionEntered(const Platform::Collision&) {}
    /// The bike struck a wall or a rival.
    virtual void Collided() = 0;
    virtual void OnCrashFront() = 0;
    virtual void OnTouchGold(Platform::Collider& gold) = 0;
    virtual void OnTouchRainbowBox(Platform::Collider& box) = 0;
    virtual void OnTouchDistance(Platform::Collider& marker) = 0;
    virtual void UpdateBoosterStatus(bool start) = 0;
    /// Every frame, in km/h.
    virtual void UpdateSpeed(float speed) = 0;
    virtual void UpdateDriftStatus(bool status) = 0;
    virtual void PassEnemy() = 0;
    virtual void EliminateEnemy() = 0;
    virtual void CrashEnemy() = 0;
    virtual void EliminateObstacle() = 0;
    virtual void CrashObstacle() = 0;
};

} // namespace Tessaro::Bike
