// The small components around the prototype bicycle.
#pragma once

#include "foundation/Singleton.h"
#include "tools/NotImplemented.h"

namespace Platform {
class Animator;
class Collider;
} // namespace Platform

namespace Tessaro {

/// Follows a target from behind and above, without damping.
class CameraManager : public Singleton<CameraManager> {
public:
    // Set by the scene.
    Ref<Node> _targetPosition;
    /// Metres behind and above the target.
    float zDistance = 5;
    float yDistance = 2;

private:
    void OnFrame() override;
};

} // namespace Tessaro

namespace Tessaro::Bike {

/// Raises `GameEvent::NextMap` whenever another piece of ground lies under its node, the first one included.
class GroundChecker : public Component {
private:
    void OnActivate() override;
    void OnFrame() override;
    void StartGame();

    Ref<Node> _currentGround;
    bool _gameStarted = false;
};

/// Holds what a scene sets, and does nothing.
struct BicycleComponent : Component {
    Ref<Node> Steering;
    Ref<Collider> frontWheelCollider;
};

/// Cannot drive: its creation step throws.
class BicycleDriver : public Component {
public:
    Ref<Animator> animator;

private:
    void OnCreate() override { throw Tools::NotImplemented(); }
};

} // namespace Tessaro::Bike
