#pragma once

#include "art/rider/Posture.h"
#include "platform/animation/Animations.h"
#include "race/bike/BikeHandleType.h"

#include <optional>

namespace Tessaro::Art {

/// Moves a bike's parts by the Posture of the animator on its node, and rolls its wheels over the ground it covers.
class BikeRig : public Poser {
public:
    BikeRig() : Poser(PoseStage::Mount) {}

    // Set by the template.
    BikeHandleType HandleType = BikeHandleType::DROP;
    /// Carries every part; it sways, pitches and falls.
    Ref<Node> Chassis;
    /// Turned about its x by whoever steers.
    Ref<Node> Stem;
    /// The stem's child, at the bar clamp.
    Ref<Node> Handlebar;
    Ref<Node> Crank;
    Ref<Node> LeftPedal;
    Ref<Node> RightPedal;
    Ref<Node> FrontWheel;
    Ref<Node> RearWheel;

    /// Degrees; at 0 the right pedal is at the top.
    float CrankAngle() const { return _crankAngle; }
    /// Degrees that the handlebar is seen turned to the right.
    float Steering() const { return _steering; }

private:
    void OnActivate() override { _lastPosition.reset(); }
    void OnPose(float seconds) override;
    void TurnCranks(float cadence, float seconds);
    void RollWheels(float rollers, float seconds);
    void PlaceChassis(const Posture& posture);
    void LimitSteering();

    float _crankAngle = 90;
    float _steering = 0;
    std::optional<Vec3> _lastPosition;
    std::optional<Pose> _handlebarAtRest;
};

} // namespace Tessaro::Art
