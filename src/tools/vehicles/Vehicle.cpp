/*
 * Turns driving commands into joint motors and springs, and draws the wheels where the physics has
 * put them. Accelerating, coasting and braking change the vehicle's velocityMPS and offer it to
 * the wheels, which store it and write it to their motors in OnStep. Steering works alike: a wheel
 * notices a changed head angle and hands it to its turn joint. When a suspension follower or the
 * vehicle raises OnUpdade, the wheel moves its pivot and rolls its visible node.
 */
#include "tools/vehicles/Vehicle.h"

#include "tools/vehicles/Suspension.h"
#include "tools/vehicles/VehicleControl.h"

#include <tuple>
#include <utility>

namespace Halvoss {

namespace {

constexpr float WattsPerHorsepower = 746;
/// Radians per second.
constexpr float FastestSpin = 50;
constexpr float SlowestShownSpin = 0.9f;
/// Degrees within which a released steering head snaps straight.
constexpr float SteeringPlay = 1;
/// How much harder the throttle works against the direction of travel.
constexpr float ReversingGain = 10;
/// Shares of the commanded speed lost per second.
constexpr float CoastingRate = 0.5f;
constexpr float BrakingRate = 5;

float Delta() {
    return Use<Clock>().Delta();
}

float Coasted(float velocity) {
    return Lerp(velocity, 0, Delta() * CoastingRate);
}

template <class Part>
void EnableAll(const Node& root, bool isOn) {
    for (Part* part : root.GetAllInTree<Part>(Include::Inactive))
        part->SetEnabled(isOn);
}

} // namespace

Vec3 VectorOperator::getLocalPosition(const Node& frame, Vec3 point) {
    // Scale is left out here and in getWordPosition, so that one undoes the other whatever the
    // frame's scale.
    return glm::inverse(frame.Rotation()) * (point - frame.Position());
}

Vec3 VectorOperator::getWordPosition(const Node& frame, Vec3 offset) {
    return frame.Position() + frame.Rotation() * offset;
}

// The steering head.

bool Steering::Parameters::operator==(const Parameters& other) const {
    return std::tie(torque, velocity, damper, limit, mass) ==
           std::tie(other.torque, other.velocity, other.damper, other.limit, other.mass);
}

float Steering::Parameters::Turned(float angle, float unitSpeed, float drift) const {
    // With a velocity of 50, full input and a drift of 1, a frame of 0.02 s turns the head by one
    // degree.
    return std::clamp(angle + Delta() * std::clamp(unitSpeed, -1.0f, 1.0f) * drift * velocity, -limit, limit);
}

float Steering::Parameters::Centred(float angle) const {
    // Without the snap, the steps below could go back and forth across zero.
    if (std::abs(angle) <= SteeringPlay) return 0;
    return std::clamp(angle - std::copysign(velocity / 2 * Delta(), angle), -limit, limit);
}

// The wheel.

void Wheel::StartBrake() {
    // An undriven wheel needs its joint motor for braking, since the motor is what holds it to a
    // speed; EndBrake lets it roll freely again. The motor of a driven wheel is left as it is.
    if (!parameters.useMotor) joint->UseMotor = true;
}

void Wheel::EndBrake() {
    if (!parameters.useMotor) joint->UseMotor = false;
}

void Wheel::StopControl() {
    // velocityMPS keeps its value, and OnStep writes the motor again once that differs from
    // oldVelocityMPS.
    SetMotor(0);
}

void Wheel::SetVelocityInMPS(float velocity) {
    if (parameters.useMotor) velocityMPS = velocity;
}

void Wheel::Brake(float velocity) {
    if (parameters.useBrake) velocityMPS = velocity;
}

void Wheel::RotateFromSteering() {
    turnJoint->Spring = JointSpring{steering->parameters.torque, steering->parameters.damper, -steering->rotation};
}

void Wheel::UpdateSteeringParameters() {
    const Steering::Parameters& head = steering->parameters;
    turnJoint->Spring = JointSpring{head.torque, head.damper};
    turnJoint->Limits = JointLimits{-head.limit, head.limit};
    turnBody->Mass = head.mass;
}

void Wheel::OnActivate() {
    vehicle = GetNode().GetInParents<Vehicle>();
    root = vehicle ? &vehicle->GetNode() : nullptr;
    wheelPivot = GetNode().Parent();
    if (!absorber) return SetEnabled(false);

    // Power over top speed gives the pull: 10 hp are 7460 W, which at 20 m/s make 373 N. The pull
    // and the radius must be set before SetMotor, which uses both.
    newtonMeterPerSecond = horsepower * WattsPerHorsepower;
    tractionForce = maxVelocityMPS > 0 ? newtonMeterPerSecond / maxVelocityMPS : 0;
    radius = body->GetNode().WorldScale().y / 2;
    body->MaxAngularSpeed = maxVelocityMPS / radius;
    SetMotor(velocityMPS);
    if (!std::exchange(_isMounted, true)) Mount();
}

// Once only: it takes the pivot out from under its suspension follower.
void Wheel::Mount() {
    // Looked up before the pivot moves to the vehicle's root, because the search goes up through
    // the parents and would then miss the follower.
    if (const Absorber* follower = GetNode().GetInParents<Absorber>())
        follower->OnUpdade.Subscribe(this, [this] { OnUpdade(); });
    else if (vehicle)
        vehicle->OnUpdade.Subscribe(this, [this] { OnUpdade(); });
    if (!root) return;

    if (connectedBody) {
        localPosition = VectorOperator::getLocalPosition(*absorber, wheelPivot->Position());
        wheelPivot->SetParent(root.Get(), Keep::WorldPose);
    }
    // Keeps the wheel from pushing against its own vehicle. Inactive colliders are included, as
    // they may be switched on later.
    for (Collider* collider : root->GetAllInTree<Collider>(Include::Inactive))
        bodyCollider->Ignore(*collider);
}

void Wheel::OnStep() {
    // The motor is written only on a change. A speed at or above the maximum is not passed on, and
    // the motor then keeps its last target.
    if (velocityMPS != oldVelocityMPS && velocityMPS < maxVelocityMPS) {
        oldVelocityMPS = velocityMPS;
        SetMotor(velocityMPS);
    }
    if (steering && steering->rotation != steeringOldRotation) {
        steeringOldRotation = steering->rotation;
        RotateFromSteering();
    }
}

void Wheel::SetMotor(float velocity) {
    // 3 m/s on a radius of 0.3 is 10 rad/s, about 573 degrees per second. The pull times the
    // radius makes a torque. A radius of zero gives neither speed nor torque.
    joint->Motor = {.targetVelocity = radius > 0 ? Degrees(velocity / radius) : 0, .force = tractionForce * radius};
}

void Wheel::OnUpdade() {
    if (!connectedBody) return;
    wheelPivot->SetPosition(VectorOperator::getWordPosition(*absorber, localPosition));
    if (turnBody) AimPivot();

    // The roll follows the body's real spin about the axle and not the commanded speed, so a
    // locked or slipping wheel looks like one.
    const float spin = glm::dot(body->AngularVelocity, wheelPivot->Right());
    if (std::abs(spin) <= SlowestShownSpin) return;
    const Quat turn = AngleAxis(Degrees(spin) * Delta(), Right);
    const Pose pose = GetNode().LocalPose();
    // The position turns as well, so a node away from the pivot's centre circles it. Normalizing
    // keeps rounding errors from building up over many frames.
    GetNode().SetLocalPose({turn * pose.position, glm::normalize(turn * pose.rotation)});
}

void Wheel::AimPivot() {
    if (lineralDamper) {
        const Node& head = steering->GetNode();
        wheelPivot->SetRotation(LookRotation(head.Up(), -head.Forward()));
    } else {
        // The direction is flattened onto the vehicle's own plane, so the pivot steers without
        // tipping.
        wheelPivot->SetRotation(LookRotation(OnPlane(turnBody->GetNode().Forward(), root->Up()), root->Up()));
    }
}

// The vehicle.

void Vehicle::Accelerate(float unitSpeed) {
    const float throttle = std::clamp(unitSpeed, -1.0f, 1.0f);
    // At 8 m/s a throttle of -0.5 counts as -5. At a standstill the product is zero and the
    // throttle counts as it is.
    ForceAccelerate(throttle * velocityMPS < 0 ? ReversingGain * throttle : throttle);
}

void Vehicle::ForceAccelerate(float force) {
    const float top = parameters.maxVelocityMPS;
    Drive(std::clamp(velocityMPS + parameters.acceleration * force * Delta(), -top, top));
}

void Vehicle::SlowDown() {
    Drive(Coasted(velocityMPS));
}

void Vehicle::Drive(float velocity) {
    velocityMPS = velocity;
    for (const Ref<Wheel>& wheel : wheels)
        wheel->SetVelocityInMPS(velocity);
}

void Vehicle::FrontBrake(float value01) {
    BrakeAxle(true, value01);
}

void Vehicle::BackBrake(float value01) {
    BrakeAxle(false, value01);
}

void Vehicle::BrakeAxle(bool isFront, float value01) {
    // Half a brake at 10 m/s aims at 5; in 0.02 s a tenth of the gap is closed, which leaves 9.5.
    velocityMPS = Lerp(velocityMPS, Clamp01(1 - value01) * velocityMPS, Delta() * BrakingRate);
    for (const Ref<Wheel>& wheel : wheels) {
        if (wheel->IsFront() == isFront) {
            wheel->Brake(velocityMPS);
        } else {
            // Under the front brake the other wheels get a speed that merely coasts down from the
            // one StartBrake stored, so StartBrake has to come first. It coasts once for each such
            // wheel.
            brakeVelocityMPS = Coasted(brakeVelocityMPS);
            wheel->SetVelocityInMPS(isFront ? brakeVelocityMPS : velocityMPS);
        }
    }
}

void Vehicle::StartBrake(bool isFront) {
    brakeVelocityMPS = velocityMPS;
    for (const Ref<Wheel>& wheel : wheels)
        if (wheel->IsFront() == isFront) wheel->StartBrake();
}

void Vehicle::EndBrake(bool isFront) {
    for (const Ref<Wheel>& wheel : wheels)
        if (wheel->IsFront() == isFront) wheel->EndBrake();
}

void Vehicle::ForceStopControl() {
    velocityMPS = 0;
    for (Wheel* wheel : GetNode().GetAllInTree<Wheel>())
        wheel->StopControl();
}

void Vehicle::StopControl() {
    ForceStopControl();
    if (vehicleController) vehicleController->SetEnabled(false);
}

void Vehicle::OnTrigger(bool isOn) {
    EnableAll<Steering>(GetNode(), isOn);
    EnableAll<Absorber>(GetNode(), isOn);
    EnableAll<Wheel>(GetNode(), isOn);
}

bool Vehicle::IsSkidding() const {
    constexpr float LeastHeadway = 0.2f;
    // A share below 0.2 means moving more than about 78 degrees off the heading, which includes
    // rolling backwards. The speed test comes first because a near standstill has no meaningful
    // direction.
    return body->Speed() > WalkingSpeed && glm::dot(Normalized(body->Velocity), GetNode().Forward()) < LeastHeadway;
}

void Vehicle::SetSteering() {
    if (steering->parameters != steeringParameter) steering->parameters = steeringParameter;
    steeringParameter.name = steering->GetNode().Name();
}

void Vehicle::SetWheels() {
    int driven = 0;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        wheels[i]->parameters = wheelsParameters.at(i);
        wheelsParameters[i].name = wheels[i]->GetNode().Name();
        driven += wheels[i]->parameters.useMotor ? 1 : 0;
    }
    // Stores the new parameters and compares them with the old in one go. Power is shared out
    // again only when they differ: 60 hp on two driven wheels gives 30 each.
    if (std::exchange(oldParameters, parameters) == parameters) return;
    for (const Ref<Wheel>& wheel : wheels) {
        wheel->horsepower = driven > 0 ? parameters.horsepower / static_cast<float>(driven) : 0;
        wheel->maxVelocityMPS = parameters.maxVelocityMPS;
    }
}

void Vehicle::OnActivate() {
    for (RigidBody* part : GetNode().GetAllInTree<RigidBody>())
        part->MaxAngularSpeed = FastestSpin;
    velocityMPS = 0;
    body->CenterOfMass = centerOfMass->LocalPosition();
    vehicleController = GetNode().Get<VehicleUserController>();
    OnTrigger(true);
}

void Vehicle::OnStep() {
    // DampSpin reads the controller's turn, so this test must come first. It also means that
    // StopControl, by disabling the controller, ends both forces.
    if (!vehicleController || !vehicleController->IsEnabled()) return;
    GripSideways();
    DampSpin();
}

void Vehicle::GripSideways() {
    if (body->Speed() <= WalkingSpeed) return;
    // Works against side slip with the sideways speed times the mass: 2 m/s at 200 kg gives 400 N.
    body->AddRelativeForce(Right * -glm::dot(body->Velocity, GetNode().Right()) * body->Mass);
}

void Vehicle::DampSpin() {
    const auto spinAbout = [&](Vec3 axis) {
        return std::clamp(glm::dot(body->AngularVelocity, axis), -FastestSpin, FastestSpin);
    };
    body->AddRelativeTorque(Forward * -spinAbout(GetNode().Forward()) * body->Mass);
    // Yaw is damped less the more the driver turns, so that it does not fight the steering: half a
    // turn leaves half the damping, a full one none. Roll, above, is damped regardless, and pitch
    // is left free.
    body->AddRelativeTorque(Up * -spinAbout(GetNode().Up()) * body->Mass * (1 - std::abs(vehicleController->turn)));
}

} // namespace Halvoss
