// Small aids for tuning the ride. They act only where a scene holds them.
#pragma once

#include "foundation/Prelude.h"

namespace Platform {
class Label;
class Slider;
} // namespace Platform

namespace Tessaro {
class BicycleController;
class ControlHub;
} // namespace Tessaro

namespace Tessaro::Tools {

/// Shows the live steering value in the label on its node.
class SteeringValuePresenter : public Component {
public:
    // Set by the scene.
    /// When empty, the scene's own is looked for.
    Ref<ControlHub> _controlHub;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Label> _text;
};

/// What the controls of the race's debug panel call.
class DEBUG_BoosterControlTypeUiHandler : public Component {
public:
    // Set by the scene.
    Ref<BicycleController> _bicycleController;

    /// The bicycle controller has one kind of each, so these three change nothing.
    void SetBoosterType(int type);
    void SetSteerType(int type);
    void SetTapSteerSensitive(const Slider&) {}
    /// Above 0 is the present tuning, anything else the one before.
    void SetBikeConfig(int type);
};

/// Spins a wheel backward about its x axis.
class TESTWheelRotation : public Component {
public:
    // Set by the scene.
    Ref<Node> frontWheel;
    /// Degrees in a second.
    float speed = 0;

private:
    void OnStep() override;
};

/// Draws the normals of the mesh on its node, for as long as it is selected.
class NormalViewer : public Component {
public:
    bool IsSelected = false;

private:
    void OnLateFrame() override;
};

// Markers: scene objects carry them, and they do nothing.

struct TestCompression : Component {};
struct GameSettings : Component {};
struct TimeStopper : Component {};
struct GizmosByGold : Component {};
struct GizmosByObstacle : Component {};
struct EffectScaler : Component {};

} // namespace Tessaro::Tools
