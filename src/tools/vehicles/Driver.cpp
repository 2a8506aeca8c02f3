/*
 * Moves the rider and applies the torques and steering that keep the vehicle balanced. Each step
 * goes through the layers from the base up: the rider's roll, then the vehicle's pitch, then a
 * motorbike's steering, lean, feet and knees. All of this rests while the vehicle controller is
 * disabled, as it is during a crash. The foot pivots and knees that the motorbike's rider moves
 * are also what DriverPoseControl gives the IK pass as goals and hints.
 */
#include "tools/vehicles/Driver.h"

#include "platform/core/EnumName.h"
#include "platform/physics/PhysicsWorld.h"
#include "tools/vehicles/Crash.h"

namespace Halvoss {

namespace {

using VectorOperator::getLocalPosition;
using VectorOperator::getWordPosition;

// Rates, in shares of the remaining way per second.
constexpr float RollRate = 3;
constexpr float RidingRate = 10;
constexpr float SettlingRate = 15;
constexpr float PlantingRate = 50;

constexpr float RightAngle = 90;
/// Beyond this pitch a vehicle stands on its nose or tail, and is pushed back this much harder than a boost lifts it.
constexpr float EndOnPitch = 0.7f;
constexpr float RightingGain = 3;
constexpr float SlowestSlide = 2.7f;
constexpr float SecondsToStand = 1;
constexpr float FootReach = 1;
constexpr float SmallestKneeTurn = 0.1f;
constexpr float GazeWeight = 0.5f;
constexpr float FarthestGaze = 20;
/// The moment of a pose that belongs to a level vehicle.
constexpr float LevelMoment = 0.5f;

template <class T>
T Eased(T from, T to, float rate) {
    return Lerp(from, to, Use<Clock>().Delta() * rate);
}

void EaseTo(Node& node, Vec3 position, float rate) {
    node.SetPosition(Eased(node.Position(), position, rate));
}

} // namespace

// Every rider.

void Driver::ActivatePhysics() {
    driverPhysics->SetActive(true);
}

void Driver::OnCreate() {
    animator = GetNode().Get<Animator>();
    vehicle = GetNode().GetInParents<Vehicle>();
    steering = vehicle ? vehicle->GetNode().GetInTree<Steering>() : nullptr;
    if (!steering) return SetEnabled(false);

    vehicleController = GetNode().GetInParents<VehicleUserController>();
    // OnAwake must come first: it collects the colliders and the crash checker that the next two
    // calls work on.
    driverPhysics->OnAwake();
    KeepRagdollClear();
    driverPhysics->SetActive(false);
    driverIK = vehicle->GetNode().Find("DriverIK");
    driver = vehicle->GetNode().Find("Driver");
}

// The ragdoll takes over the rider's pose on the vehicle, so its limbs would otherwise collide
// with the body and the crash checker there.
void Driver::KeepRagdollClear() {
    for (const Ref<Collider>& limb : driverPhysics->colliders) {
        limb->Ignore(*vehicle->bodyCollider);
        if (driverPhysics->crashChecker) limb->Ignore(driverPhysics->crashChecker->GetNode().Require<Collider>());
    }
}

void Driver::OnStep() {
    if (!IsInControl() || !CanBalance()) return;
    // Right().y is the sine of the roll. A value of 0.03 gives 2.7 degrees the other way with the
    // default direction; 0.1 gives 9, which is then cut to deltaAngleOfRoll.
    const float roll = angleOfRollDirection * -RightAngle * vehicle->GetNode().Right().y;
    angleOfRoll = Eased(angleOfRoll, std::clamp(roll, -deltaAngleOfRoll, deltaAngleOfRoll), RollRate);
    GetNode().SetLocalEuler({0, 0, angleOfRoll});
}

// The quad's rider.

void QuadDriver::OnStart() {
    if (!vehicleController) return;
    vehicleController->OnInput.Subscribe(this, [this](VehiclesInputType type) { VehicleController_OnInput(type); });
}

void QuadDriver::OnStep() {
    Driver::OnStep();
    if (!IsInControl()) return;
    // A skidding vehicle gets the back brake and none of the pitching below.
    if (vehicle->IsSkidding()) return vehicle->BackBrake(1);
    // Below walking speed neither the inputs nor the righting pitch the vehicle.
    if (vehicle->body->Speed() < WalkingSpeed) return;

    // The input is kept until the controller reports another, so its torque acts on every step in
    // between.
    if (inputType == VehiclesInputType::FrontBrake) PushNoseDown(frontBrakeFactor);
    if (inputType == VehiclesInputType::ForceAccelerate) PushNoseDown(-forceAccelerateFactor);
    // The torque takes the sign of the pitch, so a raised nose is pushed down and a raised tail
    // brings the nose up. By default its factor is 3 * 10 = 30, against 10 for the boost.
    if (const float pitch = vehicle->Pitch(); std::abs(pitch) > EndOnPitch)
        PushNoseDown(std::copysign(RightingGain, pitch) * forceAccelerateFactor);
}

// Scaling by the mass lets the same factor suit light and heavy vehicles, and the push fades as
// the vehicle tips to its side.
void QuadDriver::PushNoseDown(float factor) {
    vehicle->body->AddRelativeTorque(Right * vehicle->body->Mass * factor * vehicle->Uprightness());
}

// The motorbike's rider.

void MotoDriver::OnCreate() {
    QuadDriver::OnCreate();
    // This also catches an early return from the base, which leaves both nodes unset.
    if (!driverIK || !driver) return SetEnabled(false);
    // Foot pivots and knees are moved later, while the ray checkers and knee turn positions are
    // only read. Knees are optional: HasKnees wants all four of their nodes.
    _right = {driverIK->Find("RightFootPivot"), driver->Find("RightRayChecker"), driverIK->Find("RightKnee"),
              driver->Find("RightKneeTurnPosition")};
    _left = {driverIK->Find("LeftFootPivot"), driver->Find("LefttRayChecker"), driverIK->Find("LeftKnee"),
             driver->Find("LeftKneeTurnPosition")};
    _rootPosition = driver->Find("RootPosition");
}

void MotoDriver::OnStart() {
    QuadDriver::OnStart();
    for (Leg* leg : {&_right, &_left}) {
        // Taken before the first step moves anything. The position is relative to the vehicle, so
        // ReturnFoot can find it again wherever the bike has gone.
        leg->footStart = {getLocalPosition(vehicle->GetNode(), leg->footPivot->Position()),
                          leg->footPivot->LocalRotation()};
        if (HasKnees()) leg->kneeStart = getLocalPosition(*driverIK, leg->knee->Position());
    }
    _rootStartPosition = GetNode().LocalPosition();
}

void MotoDriver::OnStep() {
    QuadDriver::OnStep();
    if (!IsInControl()) return;
    // Comes before the balance test because it is needed while the bike slides.
    CounterSteer();
    if (!CanBalance()) return;
    UpdateSleepMode();
    sleepMode ? Stand() : Ride();
    // Pushes toward the direction that Stand or Ride has just set, so it must come last.
    Stabilize();
}

void MotoDriver::CounterSteer() {
    if (vehicle->body->Speed() <= SlowestSlide) {
        steering->driftFactor = Eased(steering->driftFactor, 1.0f, SettlingRate);
        return;
    }
    // Yaw counts as positive when the bike turns the way it is steered. With the default limit of
    // 2, a yaw of 1 gives a drift of 0.5 and a steering factor of 0; a yaw of 2 gives 1 and -1.
    const float yawIntoTurn = (vehicleController->turn > 0 ? -1 : 1) * vehicle->body->AngularVelocity.y;
    driftFactor = InverseLerp(0, reverseAngularVelocity, yawIntoTurn);
    steering->driftFactor = Lerp(1, -1, driftFactor);
}

void MotoDriver::UpdateSleepMode() {
    const bool isSlow = vehicle->body->Speed() < WalkingSpeed;
    // The timer runs only while the bike is slow and the rider has not yet stopped, so a short
    // halt starts it afresh. Once stopped, the rider stays so until walking speed is reached.
    sleepModeCalculator = isSlow && !sleepMode ? sleepModeCalculator + Use<Clock>().Delta() : 0;
    sleepMode = isSlow && (sleepMode || sleepModeCalculator > SecondsToStand);
}

void MotoDriver::Stand() {
    const bool onLeft = steering->rotationUnit() >= 0;
    LeanToward(onLeft ? 1 : -1, minTilt, SettlingRate);
    // If there is no ground within reach, neither foot is moved.
    if (PlantFoot(onLeft ? _left : _right)) ReturnFoot(onLeft ? _right : _left);
    if (HasKnees()) {
        ReturnKnee(_right);
        ReturnKnee(_left);
    }
    if (_rootPosition) GetNode().SetLocalPosition(Eased(GetNode().LocalPosition(), _rootStartPosition, RidingRate));
}

void MotoDriver::Ride() {
    const float turn = vehicleController->turn;
    ReturnFoot(_right);
    ReturnFoot(_left);
    // A positive turn leans to the left. Half a turn asks for a tilt of 17.5 with the default
    // maxTilt.
    LeanToward(turn >= 0 ? 1 : -1, maxTilt * std::abs(turn), RidingRate);
    if (HasKnees()) SwingKnees(turn);
    if (_rootPosition) {
        const Vec3 forward = getLocalPosition(*driver, _rootPosition->Position());
        // The rider sits at the start position on the level and shifts toward RootPosition as the
        // nose rises.
        GetNode().SetLocalPosition(Lerp(_rootStartPosition, forward, vehicle->Pitch()));
    }
}

void MotoDriver::Stabilize() {
    const Node& bike = vehicle->GetNode();
    // Easing between two directions shortens the vector, so it is brought back to length 1.
    vehicleNeedDirection = Normalized(vehicleNeedDirection);
    // The part of the bike's up that strays from the wanted direction, measured sideways. The
    // right axis is flattened so that pitch does not count as lean. Ten degrees too far over gives
    // about 0.17.
    const float error = glm::dot(OnPlane(bike.Up(), vehicleNeedDirection), Normalized(OnPlane(bike.Right(), Up)));
    vehicle->body->AddRelativeTorque(Forward * error * stabilizingForce * vehicle->body->Mass);
}

void MotoDriver::LeanToward(float leftward, float tilt, float rate) {
    // The tilt is a share of the way to the side, not an exact angle: for a level bike, 35 gives
    // 0.39 of the way, a lean of about 32 degrees.
    const Vec3 leaning = Lerp(Up, -leftward * vehicle->GetNode().Right(), tilt / RightAngle);
    vehicleNeedDirection = Eased(vehicleNeedDirection, leaning, rate);
}

bool MotoDriver::PlantFoot(const Leg& leg) const {
    const Node& from = *leg.rayChecker;
    const auto hit = Use<PhysicsWorld>().Raycast({from.Position(), -from.Up(), FootReach});
    if (!hit) return false;
    EaseTo(*leg.footPivot, hit->point, PlantingRate);
    // The sole lies flat on the slope, and the toes keep pointing forward along it.
    leg.footPivot->SetRotation(LookRotation(OnPlane(from.Forward(), hit->normal), hit->normal));
    return true;
}

void MotoDriver::ReturnFoot(const Leg& leg) const {
    // The target is worked out anew each step, as the bike carries it along; the rotation returns
    // at once.
    EaseTo(*leg.footPivot, getWordPosition(vehicle->GetNode(), leg.footStart.position), RidingRate);
    leg.footPivot->SetLocalRotation(leg.footStart.rotation);
}

void MotoDriver::ReturnKnee(const Leg& leg) const {
    EaseTo(*leg.knee, getWordPosition(*driverIK, leg.kneeStart), RidingRate);
}

void MotoDriver::SwingKnees(float turn) const {
    // In a turn this small both knees stay where they are.
    if (std::abs(turn) <= SmallestKneeTurn) return;
    const Leg& inner = turn < 0 ? _right : _left;
    // The inner knee follows the turn directly: at 0.5 it is halfway out.
    inner.knee->SetPosition(
        Lerp(getWordPosition(*driverIK, inner.kneeStart), inner.kneeTurnPosition->Position(), std::abs(turn)));
    ReturnKnee(turn < 0 ? _left : _right);
}

// The pose.

void DriverPoseControl::SetIK(const Ref<Node>& target, IkGoal goal) {
    if (target) _ik->SetGoal(goal, target->WorldPose(), 1);
}

void DriverPoseControl::OnCreate() {
    vehicle = GetNode().GetInParents<Vehicle>();
    animator = GetNode().Get<Animator>();
    _ik = GetNode().Get<IkPass>();
    driverIK = vehicle ? vehicle->GetNode().Find("DriverIK") : nullptr;
    if (!driverIK || !animator || !_ik) return SetEnabled(false);

    // The goal is the pivot's first child, so it moves along when the pivot is moved. A missing
    // pivot or child gives null, and that limb gets no goal.
    const auto targetIn = [&](std::string_view pivotName) {
        const Node* pivot = driverIK->Find(pivotName);
        return pivot && pivot->ChildCount() > 0 ? &pivot->Child(0) : nullptr;
    };
    rightHand = targetIn("RightHandPivot");
    leftHand = targetIn("LeftHandPivot");
    rightFoot = targetIn("RightFootPivot");
    leftFoot = targetIn("LeftFootPivot");
    rightElbow = driverIK->Find("RightElbow");
    leftElbow = driverIK->Find("LeftElbow");
    rightKnee = driverIK->Find("RightKnee");
    leftKnee = driverIK->Find("LeftKnee");
    // Goals are set as the pass begins, so they use the places the targets have by then.
    _ik->Began.Subscribe(this, [this] { SetGoals(); });
}

void DriverPoseControl::OnStart() {
    // Hands follow the steering and feet the vehicle. Keeping the world pose prevents a jump when
    // the parent changes.
    for (const Ref<Node>& hand : {rightHand, leftHand})
        if (hand) hand->Parent()->SetParent(&vehicle->steering->GetNode(), Keep::WorldPose);
    for (const Ref<Node>& foot : {rightFoot, leftFoot})
        if (foot) foot->Parent()->SetParent(&vehicle->GetNode(), Keep::WorldPose);
}

void DriverPoseControl::OnStep() {
    // A level vehicle gives 0.5 with the default range, and a pitch of 0.2 gives 0.3. An empty
    // range gives 0 instead of a division by zero.
    const float moment = max01 > min01 ? (LevelMoment - vehicle->Pitch()) / (max01 - min01) : 0;
    animTime = Eased(animTime, glm::clamp(moment, min01, max01), SettlingRate);
    animator->Play(EnumName(state), animTime);
}

void DriverPoseControl::SetGoals() {
    // Looks where the vehicle will be in a second, but at most 20 units ahead: a speed of 12 gives
    // 12, a speed of 30 gives 20.
    const Vec3 ahead = MoveTowards(Vec3(0), vehicle->body->Velocity, FarthestGaze);
    _ik->SetLookAt(vehicle->GetNode().Position() + ahead, GazeWeight);

    const auto place = [&](IkGoal goal, const Ref<Node>& target, const Ref<Node>& hint) {
        SetIK(target, goal);
        if (hint) _ik->SetHint(goal, hint->Position(), 1);
    };
    place(IkGoal::RightHand, rightHand, rightElbow);
    place(IkGoal::LeftHand, leftHand, leftElbow);
    place(IkGoal::RightFoot, rightFoot, rightKnee);
    place(IkGoal::LeftFoot, leftFoot, leftKnee);
}

} // namespace Halvoss
