/*
 * Poses the bike's nodes for a frame from the animator's Posture and from the distance that the
 * bike has moved. The cranks are turned first, because the sway of the chassis depends on the new
 * crank angle. Steering is read from the stem and corrected on the handlebar below it, so the stem
 * keeps the angle it was given.
 */
#include "art/bike/BikeRig.h"

#include "art/bike/BikeGeometry.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"

namespace Tessaro::Art {

namespace {

using namespace BikeGeometry;

constexpr float CoastingCadence = 0.05f;
constexpr float SettlePerSecond = 6;
/// Metres a second. Any faster, and the spokes would seem to stand still or run backward.
constexpr float FastestSeenRoll = 6;
/// Degrees; arms reach no farther.
constexpr float WidestSeenSteering = 16;

} // namespace

void BikeRig::OnPose(float seconds) {
    const Posture posture = Posture::Of(GetNode().Require<Animator>());
    TurnCranks(posture.cadence, seconds);
    RollWheels(posture.rollers, seconds);
    PlaceChassis(posture);
    LimitSteering();
}

void BikeRig::TurnCranks(float cadence, float seconds) {
    // A cadence of 1.5 over 0.02 s adds 10.8 degrees. When coasting, the cranks ease toward 90 or
    // 270, whichever lies in their half of the turn, so that the arms come to rest level.
    if (cadence > CoastingCadence)
        _crankAngle = Wrap(_crankAngle + 360 * cadence * seconds, 360);
    else
        _crankAngle = Lerp(_crankAngle, _crankAngle < 180 ? 90 : 270, SettlePerSecond * seconds);

    const Quat turn = AngleAxis(_crankAngle, Right);
    const Vec3 arm = turn * Vec3(PedalReach, CrankLength, 0);
    Crank->SetLocalRotation(turn);
    RightPedal->SetLocalPosition(BottomBracket + arm);
    LeftPedal->SetLocalPosition(BottomBracket - arm);
}

void BikeRig::RollWheels(float rollers, float seconds) {
    const Vec3 position = GetNode().Position();
    // The first frame after activation has no last position and counts as no movement, so a bike
    // that was placed elsewhere does not spin its wheels.
    const float covered = glm::distance(position, _lastPosition.value_or(position));
    _lastPosition = position;
    // Distance over radius gives radians. At the limit, a frame of 0.02 s covers 0.12 m and turns
    // the wheel by about 20 degrees.
    const float degrees = Degrees(std::min(covered + rollers * seconds, FastestSeenRoll * seconds) / WheelRadius);
    FrontWheel->Rotate(Right * degrees);
    RearWheel->Rotate(Right * degrees);
}

void BikeRig::PlaceChassis(const Posture& posture) {
    // The sway is greatest with the arms level, at 90 and 270 degrees, and leans opposite ways
    // there.
    const Quat turn = FromEuler(posture.bikeTurn + Forward * posture.sway * std::sin(Radians(_crankAngle)));
    const Vec3 pivot = posture.bikeTurn.x > 0 ? FrontAxle(1) : RearAxle(1);
    // Adding the pivot and taking away the turned pivot keeps that axle in place while the bike
    // pitches: the front one when the nose goes down, otherwise the rear one.
    Chassis->SetLocalPose({posture.bikeShift + pivot - AngleAxis(posture.bikeTurn.x, Right) * pivot, turn});
}

void BikeRig::LimitSteering() {
    // Kept from the first pose, before the handlebar is changed, so that corrections do not pile
    // up.
    if (!_handlebarAtRest) _handlebarAtRest = Handlebar->LocalPose();
    const Quat stem = Stem->LocalRotation();
    const float asked = DeltaAngle(0, Degrees(2 * std::atan2(stem.x, stem.w)));
    // Small angles are shown at about half, and large ones approach 16 without passing it: 32
    // asked gives about 12.2.
    const float shown = WidestSeenSteering * std::tanh(asked / (2 * WidestSeenSteering));
    // The handlebar inherits the stem's full turn, so it is turned back by the difference, in this
    // example 19.8 degrees.
    const Quat back = AngleAxis(shown - asked, Right);
    Handlebar->SetLocalPose({back * _handlebarAtRest->position, back * _handlebarAtRest->rotation});
    _steering = -shown;
}

} // namespace Tessaro::Art
