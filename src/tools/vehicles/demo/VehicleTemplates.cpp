/*
 * Builds two rideable vehicles, and a front end and a loose wheel for earlier components, as trees
 * of nodes with bodies, joints and figures. For a vehicle, Assembly makes the chassis and
 * steering, then each wheel is hung on the Absorber that AddArm or AddFork returns, and Finish
 * runs once the wheel lists are full. AddRider needs the chassis body from Assembly, and adds a
 * posed rider and a ragdoll in the same outfit. Positions are written in vehicle coordinates but
 * applied as world coordinates, so the root must stand unturned at the world's origin while it is
 * built.
 */
#include "tools/vehicles/demo/VehicleTemplates.h"

#include "art/mesh/FigureMeshes.h"
#include "art/rider/Helmets.h"
#include "art/rider/RiderModel.h"
#include "art/rider/RiderRig.h"
#include "platform/animation/BodyRig.h"
#include "platform/core/EnumName.h"
#include "platform/core/Interpolator.h"
#include "platform/render/BlobShadow.h"
#include "tools/vehicles/Crash.h"
#include "tools/vehicles/EarlyParts.h"
#include "tools/vehicles/Suspension.h"
#include "tools/vehicles/demo/VehicleShapes.h"

namespace Halvoss {

namespace {

namespace Art = Tessaro::Art;
namespace Palette = Art::Palette;
namespace Skeleton = Art::Skeleton;

/// A resting collider sinks this far into the ground, so a tyre's is that much larger than what is seen.
constexpr float TyreSink = 0.02f;
/// Of every small body between the chassis and a wheel. Lighter ones would let the chain of joints shake.
constexpr float LinkInertia = 0.6f;
// In kilograms, for a hub, a knuckle and the loose wheel alike.
constexpr float HubMass = 3;
/// The share of a suspension's travel by which it can stretch.
constexpr float Droop = 0.45f;
constexpr float BodyFriction = 0.6f;
/// Enough to keep a vehicle level through a jump.
constexpr float ChassisAngularDrag = 3;
constexpr float SteeringAtTopSpeed = 0.7f;
/// Dips the nose, but leaves the rear wheels on the ground.
constexpr float FrontBrakeFactor = 4;

// The pose is in world space whatever the parent is, so a child deep in the tree can still be
// given vehicle coordinates.
Node& AddNode(Node& parent, std::string name, Vec3 position, Quat rotation = NoRotation) {
    Node& node = parent.AddChild(std::move(name));
    node.SetWorldPose({position, rotation});
    return node;
}

void Show(Node& node, const Figure& figure) {
    Art::FigureMeshes(figure).AddTo(node);
}

/// For a part that is modelled in place on the vehicle.
void ShowInPlace(Node& node, Figure figure) {
    // The figure gets the inverse of the node's pose, so the two cancel and each point is drawn
    // where it was modelled. For an unturned node at height 1, the figure is shifted down by 1.
    // This counts on the node having its final pose and no scale.
    const Quat back = glm::inverse(node.Rotation());
    Show(node, figure.Place({back * -node.Position(), back}));
}

// The Interpolator goes on the same node as the body, so every body made here has one. Inertia is
// set by hand and does not follow from the mass or the colliders.
RigidBody& AddBody(Node& node, float mass, Vec3 inertia) {
    RigidBody& body = node.Add<RigidBody>();
    body.Mass = mass;
    body.Inertia = inertia;
    body.UseGravity = true;
    node.Add<Interpolator>();
    return body;
}

// Starts on VehicleLayer, which meets only scenery, so the parts of a vehicle do not push each
// other apart. The ragdoll changes the layer afterwards.
Collider& AddCollider(Node& node, Platform::Shape shape, float friction) {
    Collider& collider = node.Add<Collider>(std::move(shape), VehicleLayer);
    collider.Friction = friction;
    return collider;
}

// The joint is added to the node of the first body and points at the second. Springs, limits and
// axes are left to the caller, and an axis is then in the first body's own space.
template <class Kind>
Kind& Tie(RigidBody& body, RigidBody& to) {
    Kind& joint = body.GetNode().Add<Kind>();
    joint.ConnectedBody = to;
    return joint;
}

// The machine.

struct Chassis {
    Vehicle::Parameters parameters;
    Vec3 inertia;
    // In vehicle coordinates, like the head's position. It becomes a node under the root, not a
    // plain number on the body.
    Vec3 centerOfMass;
    BoxShape hull;
    Vec2 shadow;
    // Its forward direction runs down along the fork; see HeadPose.
    Pose head;
    Steering::Parameters steering;
};

struct Tyre {
    float radius;
    float width;
    Color rim;
    Wheel::Parameters parameters;
};

/// Puts a vehicle together from its chassis outward. Each wheel hangs on a chain of bodies under "Physics": an arm or
/// a fork, a hub, a knuckle if it steers, and the wheel itself.
class Assembly {
public:
    // The order matters: SetSteering is called once the body, the Steering node and its parameters
    // are in place, and the controller is given a vehicle that already has them. The vehicle must
    // stay where it is in memory, as the assembly keeps references to it.
    Assembly(QuadBike& vehicle, const Chassis& chassis)
        : _vehicle(vehicle), _root(vehicle.GetNode()), _physics(_root.AddChild("Physics")) {
        vehicle.parameters = chassis.parameters;
        vehicle.body = AddBody(_root, chassis.parameters.mass, chassis.inertia);
        vehicle.body->AngularDrag = ChassisAngularDrag;
        vehicle.bodyCollider = AddCollider(_root, chassis.hull, BodyFriction);
        vehicle.centerOfMass = AddNode(_root, "CenterOfMass", chassis.centerOfMass);
        vehicle.steering = AddNode(_root, "Steering", chassis.head.position, chassis.head.rotation).Add<Steering>();
        vehicle.steeringParameter = chassis.steering;
        vehicle.SetSteering();
        auto& controller = _root.Add<VehicleUserController>();
        controller.SetVehicle(vehicle);
        controller.turnK = SteeringAtTopSpeed;
        _root.Add<VehicleResset>();
        _root.Add<BlobShadow>(chassis.shadow);
        AddNode(_root, "CameraTarget", Up * 0.9f);
    }

    /// `load` is the weight that the wheel carries at rest, in newtons; the spring is wound up to hold it.
    Absorber& AddArm(const ArmLayout& layout, const Figure& look, AngularAbsorber::Parameters values, float load) {
        // From hinge to wheel. The arm's node looks along it, so the arm's own z axis runs towards
        // the axle.
        const Vec3 reach = layout.axle - layout.hinge;
        const Quat along = LookRotation(reach);
        auto& arm = AddNode(_root, values.name + "AngularAbsorber", layout.hinge, along).Add<AngularAbsorber>();
        ShowInPlace(arm.GetNode(), look);
        AddSprungBody(arm, values.mass, layout.axle);

        // About this axis, a positive angle lowers the wheel.
        HingeJoint& hinge = Tie<HingeJoint>(*arm.body, *_vehicle.body);
        // The axis is turned into the arm's own space. The sign of reach.z flips it for an arm
        // that trails: with the bike's reach of -0.6 it points left, with a quad's front reach of
        // 0.48 it points right.
        hinge.Axis = glm::inverse(along) * (Right * glm::sign(reach.z));
        // The spring aims below the rest position by the angle at which its torque equals the
        // load's. For the bike's rear arm that is 860 * 0.6 / 5000 = 0.103 radians, or 5.9
        // degrees, so under its load the arm settles at angle 0, just as it is modelled. The
        // torque is therefore per radian, while the target is in degrees.
        hinge.Spring = JointSpring{values.torque, values.damper, Degrees(load * std::abs(reach.z) / values.torque)};
        // Negative is compression and positive is droop: a limit of 18 gives -18 to 8.1 degrees.
        // The spring's target has to lie inside the droop, or the stop would carry part of what
        // the spring should.
        hinge.Limits = JointLimits{-values.limit, values.limit * Droop};
        AddCoil(arm.body->GetNode(), layout);
        // Moved last, because the name, mass, spring and limit are all read from it above.
        arm.parameters = std::move(values);
        return arm;
    }

    // Needs the Steering node from the constructor: the fork is its child and takes its rotation,
    // so it leans with the head. The sliding body is tied to the chassis, not to the handlebar, so
    // steering is left to the knuckle.
    Absorber& AddFork(Vec3 axle, const Figure& look, LineralAbsorber::Parameters values, float load) {
        Node& head = _vehicle.steering->GetNode();
        auto& fork = AddNode(head, values.name + "LineralAbsorber", axle, head.Rotation()).Add<LineralAbsorber>();
        ShowInPlace(fork.GetNode(), look);
        AddSprungBody(fork, values.mass, axle);

        SlidingJoint& slider = Tie<SlidingJoint>(*fork.body, *_vehicle.body);
        // As for an arm, but in metres: 760 / 11000 aims 0.069 past the rest position, inside the
        // droop of 0.18 * 0.45 = 0.081.
        slider.Spring = JointSpring{values.force, values.damper, load / values.force};
        slider.Limits = JointLimits{-values.limit, values.limit * Droop};
        fork.parameters = std::move(values);
        return fork;
    }

    /// A wheel with a `steeringAxis`, which points up, is a front wheel.
    void AddWheel(Absorber& follower, const Tyre& tyre, std::optional<Vec3> steeringAxis = {}) {
        const std::string& name = tyre.parameters.name;
        // The absorber's joint sits on the hub, which stands at the wheel's middle. So the
        // follower must come from AddArm or AddFork, which set that joint.
        const Vec3 axle = follower.joint->GetNode().Position();
        // The visible wheel hangs under the follower and not under its body. The pivot between
        // them holds the place at the axle, which leaves the wheel's own local pose free.
        Wheel& wheel = AddNode(follower.GetNode(), name + "Pivot", axle).AddChild(name).Add<Wheel>();
        Show(wheel.GetNode(), WheelShape(tyre.radius, tyre.width, tyre.rim));
        wheel.absorber = follower.GetNode();
        // Looked up with Get and not Require, since only AddFork puts a LineralAbsorber on the
        // follower's node.
        wheel.lineralDamper = follower.GetNode().Get<LineralAbsorber>();
        wheel.connectedBody = follower.joint->GetNode().Require<RigidBody>();
        if (steeringAxis) AddKnuckle(wheel, *steeringAxis);

        wheel.body = AddLink(name + "Joint", {axle}, tyre.parameters.mass);
        // The node is scaled to the collider's diameter and the sphere keeps its default size. For
        // the bike, 2 * (0.35 + 0.02) = 0.74. The visible wheel is on another node, so it is not
        // stretched.
        wheel.body->GetNode().SetLocalScale(2 * (tyre.radius + tyre.parameters.deltaRadius));
        wheel.bodyCollider = AddCollider(wheel.body->GetNode(), SphereShape{}, tyre.parameters.physicMaterial);
        // The chain ends here: a steered wheel spins on its knuckle, any other directly on the
        // hub. AddKnuckle must have run by now, or a front wheel would be tied past its steering.
        wheel.joint = Tie<HingeJoint>(*wheel.body, wheel.turnBody ? *wheel.turnBody : *wheel.connectedBody);
        wheel.joint->UseMotor = tyre.parameters.useMotor;
        // The two lists grow together, so one index finds a wheel and its parameters in both.
        _vehicle.wheels.emplace_back(wheel);
        _vehicle.wheelsParameters.push_back(tyre.parameters);
    }

    // Call it once, after the last AddWheel, since it works on the lists that AddWheel fills.
    void Finish() {
        _vehicle.SetWheels();
        _vehicle.SetAbsorbers();
        _vehicle.UpdateAbsorbers();
    }

private:
    // Links are children of Physics, not of the body they are tied to, so they are held together
    // by joints alone. They all get the same inertia, be it a hub of 3 kg or a wheel of 10.
    RigidBody& AddLink(std::string name, const Pose& pose, float mass) {
        return AddBody(AddNode(_physics, std::move(name), pose.position, pose.rotation), mass, Vec3(LinkInertia));
    }

    // Makes two bodies: one at the follower's own pose, which swings or slides, and a hub at the
    // axle, fixed to it. For an arm they lie a reach apart, for a fork at the same point.
    void AddSprungBody(Absorber& follower, float mass, Vec3 axle) {
        const Node& node = follower.GetNode();
        follower.body = AddLink(node.Name() + "Joint", node.WorldPose(), mass);
        follower.connectedBody = _vehicle.body;
        follower.joint = Tie<FixedJoint>(AddLink("Hub", {axle, node.Rotation()}, HubMass), *follower.body);
    }

    void AddKnuckle(Wheel& wheel, Vec3 axis) {
        wheel.steering = _vehicle.steering;
        wheel.turnBody = AddLink("Knuckle", {wheel.GetNode().Position()}, HubMass);
        wheel.turnJoint = Tie<HingeJoint>(*wheel.turnBody, *wheel.connectedBody);
        // The knuckle is made without a rotation, so an axis in vehicle coordinates is also right
        // in its own space.
        wheel.turnJoint->Axis = axis;
        wheel.UpdateSteeringParameters();
    }

    // The arm here is the node of the swinging body, so both ends of the coil are built under
    // Physics.
    static void AddCoil(Node& arm, const ArmLayout& layout) {
        // The two ends look at each other along this line, which must not have zero length, or
        // there would be no direction to look in.
        const Vec3 span = layout.coilTop - layout.coilFoot;
        const float length = glm::length(span);
        Node& foot = AddNode(arm, "SpringDownDetail", layout.coilFoot, LookRotation(span));
        Node& top = AddNode(arm, "SpringUpDetail", layout.coilTop, LookRotation(-span));
        foot.AddChild("DownPivot");
        top.AddChild("UpPivot");
        // The rod and the tube cover 0.6 and 0.5 of the length from opposite ends, so they overlap
        // by a tenth of it and show no gap at rest.
        Show(foot, DamperShape(length * 0.6f, 0.014f, Palette::Steel));
        Show(top, DamperShape(length * 0.5f, 0.028f, Palette::Panel));
        Show(foot.AddChild("Spring"), CoilShape(length));
        arm.Add<Spring>().TryToSet(arm);
    }

    // Keep this order: members are initialised as declared, and the constructor takes the root
    // from the vehicle and Physics from the root.
    QuadBike& _vehicle;
    Node& _root;
    Node& _physics;
};

// The rider.

struct Outfit {
    Art::RiderDesign design;
    Color helmet;
};

/// Each pose runs from the vehicle's nose high to its nose low.
AnimatorController RidingPoses() {
    // Takes the hips from their standing place to 0.1 above the figure's origin, which lies on the
    // saddle.
    constexpr Vec3 Seated = Up * 0.1f - Skeleton::HipsAt;
    const auto pose = [&](PoseState state, float firstSide, float lastSide) {
        // Both inputs run from -1 to 1. Forward 1 leans the back to 26 + 12 = 38 degrees, and -1
        // leaves 14; the hips rise by 0.03 at either end and not in between.
        const auto posture = [&](float forward, float side) {
            return Art::Posture{.hips = Seated + Vec3(side * 0.07f, 0.03f * std::abs(forward), forward * 0.07f),
                                .back = {26 + forward * 12, 0, side * -10}};
        };
        // The middle key takes the mean of both sides: LeftRight passes upright at 0.5, while the
        // turns keep their lean throughout.
        const Clip clip = Art::PostureClip(
            {{0, posture(1, firstSide)}, {0.5f, posture(0, (firstSide + lastSide) / 2)}, {1, posture(-1, lastSide)}});
        return AnimatorState{std::string(EnumName(state)), clip};
    };
    using enum PoseState;
    return AnimatorController(
        {pose(FrontBack, 0, 0), pose(LeftTurn, -1, -1), pose(RightTurn, 1, 1), pose(LeftRight, -1, 1)});
}

// Used for the rider and the ragdoll, so both look alike. BuildRiderModel has to come first, as it
// brings the BodyRig and RiderRig required here.
Art::RiderRig& AddFigure(Node& seat, std::string name, const Outfit& outfit) {
    Node& figure = seat.AddChild(std::move(name));
    Art::BuildRiderModel(figure, outfit.design);
    BodyRig& body = figure.Require<BodyRig>();
    body.SetEnabled(false);
    Show(body.Head->AddChild("Helmet"), Art::HelmetShape(Art::HelmetStyle::Road, outfit.helmet, Palette::Paper));
    return figure.Require<Art::RiderRig>();
}

// Side is 1 for right and -1 for left, and only mirrors x. The names are put together from it, so
// a change of wording here changes what the nodes can be found by.
void AddLimbTargets(Node& targets, Node& seat, const Seating& seating, float side) {
    const std::string name = side > 0 ? "Right" : "Left";
    const Vec3 grip = OnSide(seating.grip, side);
    const Vec3 peg = OnSide(seating.peg, side);
    // The pivot is on the grip itself, and the hand is a child set 0.05 above and 0.06 behind it.
    AddNode(AddNode(targets, name + "HandPivot", grip), name + "Hand", grip + Vec3(0, 0.05f, -0.06f),
            FromEuler(Right * -65.0f));
    // Raised by the ankle's height, so that the sole and not the ankle rests on the peg.
    AddNode(AddNode(targets, name + "FootPivot", peg), name + "Foot", peg + Vec3(0, Skeleton::AnkleHeight, -0.07f));
    AddNode(targets, name + "Elbow", grip + Vec3(side * 0.4f, -0.05f, -0.45f));
    AddNode(targets, name + "Knee", peg + Vec3(side * 0.12f, 0.45f, 0.35f));
    AddNode(seat, name + "KneeTurnPosition", peg + Vec3(side * 0.6f, 0.4f, 0.25f));
    AddNode(seat, side > 0 ? "RightRayChecker" : "LefttRayChecker", {side * 0.36f, 0.7f, seating.saddle.z + 0.08f});
}

// The trunk comes first, because arms are tied to the chest and legs to the hips. With forearms
// and shins at 0.7 of the part above them, the whole body weighs 35 + 2 * 5.1 + 2 * 11.9 = 69 kg.
void AddRagdollBodies(Art::RiderRig& rig) {
    using namespace Skeleton;
    constexpr float LimbInertia = 0.15f;
    constexpr float Stiffness = 3;
    // The capsule runs from the bone's own origin to its end, given in the bone's space, and the
    // centre of mass is put halfway. The layer is replaced after AddCollider has set the
    // vehicle's.
    const auto part = [&](int bone, float mass, Vec3 end, float radius) -> RigidBody& {
        RigidBody& body = AddBody(*rig.Bones[bone], mass, Vec3(LimbInertia));
        body.CenterOfMass = end / 2.0f;
        body.AngularDrag = Stiffness;
        AddCollider(body.GetNode(), CapsuleShape{Vec3(0), end, radius}, BodyFriction).Layer = RagdollLayer;
        return body;
    };
    // Shoulders and hips turn freely on a ball, elbows and knees only about one axis. Their limits
    // have opposite signs, as the two bend in opposite directions.
    const auto limb = [&](Bone first, RigidBody& trunk, const LimbSize& size, float mass, JointLimits bend) {
        RigidBody& upper = part(first + Upper, mass, Up * -size.upper, 0.08f);
        Tie<BallJoint>(upper, trunk);
        Tie<HingeJoint>(part(first + Lower, mass * 0.7f, Up * -size.lower, 0.08f), upper).Limits = bend;
    };

    RigidBody& hips = part(Hips, 14, ChestAt - HipsAt, 0.14f);
    RigidBody& chest = part(Chest, 16, (NeckAt - ChestAt) * 0.7f, 0.15f);
    Tie<HingeJoint>(chest, hips).Limits = JointLimits{-20, 45};
    Tie<HingeJoint>(part(Neck, 5, HeadAt - NeckAt, 0.18f), chest).Limits = JointLimits{-35, 30};
    for (const Bone arm : {RightArm, LeftArm})
        limb(arm, chest, Arm(1), 3, {-140, 0});
    for (const Bone leg : {RightLeg, LeftLeg})
        limb(leg, hips, Leg, 7, {0, 140});
}

// Its bodies are to move the bones, so the rig is switched off, though its list of bones is still
// used. The rigid body on the hips exists only after AddRagdollBodies.
DriverPhysics& AddRagdoll(Node& seat, const Outfit& outfit) {
    using namespace Skeleton;
    constexpr float Hidden = 0.01f;
    Art::RiderRig& rig = AddFigure(seat, "Ragdoll", outfit);
    rig.SetEnabled(false);
    // Shrunk to a hundredth rather than to zero, since a zero scale cannot be inverted.
    for (const int bone : {int{OpenEyes}, int{Smile}, RightArm + Fist, LeftArm + Fist})
        rig.Bones[bone]->SetLocalScale(Hidden);
    AddRagdollBodies(rig);
    DriverPhysics& ragdoll = rig.GetNode().Add<DriverPhysics>();
    ragdoll.rootBody = rig.Bones[Hips]->Require<RigidBody>();
    return ragdoll;
}

// It reaches from the rider's head to past the front wheel, so a wall throws the rider as a low beam does. Its mount
// gives, or it would stop the vehicle before the rider could fly on.
void AddCrashChecker(Node& rider, RigidBody& chassis) {
    Node& node = AddNode(rider, "CrashChecker", {0, 1.45f, 0});
    Tie<FixedJoint>(AddBody(node, 1, Vec3(LinkInertia)), chassis).Spring = JointSpring{4000, 80};
    // With the radius it ends 1.34 ahead of the origin, past the bike's front tyre at 0.72 + 0.35
    // = 1.07 and the quad's at 0.98. It has no friction, so it slides along what it touches.
    AddCollider(node, CapsuleShape{Vec3(0), {0, -0.25f, 1}, 0.34f}, 0);
    node.Add<CrashChecker>();
}

// Call it after the Assembly is made, since the crash checker is tied to the vehicle's body. The
// rider and the ragdoll are both children of the seat.
template <class Kind>
Kind& AddRider(Vehicle& vehicle, const Seating& seating, const Outfit& outfit) {
    using namespace Skeleton;
    Node& seat = AddNode(vehicle.GetNode(), "Driver", seating.saddle);
    Node& targets = vehicle.GetNode().AddChild("DriverIK");
    AddLimbTargets(targets, seat, seating, 1);
    AddLimbTargets(targets, seat, seating, -1);
    AddNode(seat, "RootPosition", seating.saddle + Vec3(0, 0.08f, 0.16f));

    const Art::RiderRig& rig = AddFigure(seat, "Rider", outfit);
    Node& rider = rig.GetNode();
    rider.Require<Animator>().SetController(RidingPoses());
    // At speed 0 the clips do not run with the clock: their time from 0 to 1 stands for a pose.
    rider.Require<Animator>().Speed = 0;
    IkPass& ik = rider.Add<IkPass>();
    ik.Limbs = {rig.LimbAt(RightArm), rig.LimbAt(LeftArm), rig.LimbAt(RightLeg), rig.LimbAt(LeftLeg)};
    ik.Head = rig.Bones[Head];
    rider.Add<DriverPoseControl>();
    AddCrashChecker(rider, *vehicle.body);

    Kind& driver = rider.Add<Kind>();
    driver.frontBrakeFactor = FrontBrakeFactor;
    driver.driverPhysics = AddRagdoll(seat, outfit);
    // The driver and its ragdoll refer to each other, so both links must change together.
    driver.driverPhysics->driver = driver;
    return driver;
}

// Turning by 90 - rake about x points the node's forward down the fork. At a rake of 25 it is (0,
// -0.91, 0.42), the line from the bike's head to its front axle.
Pose HeadPose(Vec3 position, float rake) {
    return {position, FromEuler(Right * (90 - rake))};
}

/// Front tyres grip less than rear ones, so that too fast a turn runs wide and does not spin.
Wheel::Parameters WheelParameters(std::string name, bool isDriven) {
    // isDriven also chooses the grip, which works because both vehicles drive only their rear
    // wheels.
    return {.name = std::move(name),
            .useMotor = isDriven,
            .useBrake = true,
            .mass = 10,
            .deltaRadius = TyreSink,
            .physicMaterial = isDriven ? 2.4f : 1.35f};
}

} // namespace

// The loads given to the fork and the arm belong to this mass. If the mass changes and they do
// not, the bike rests higher or lower than it is modelled.
void BuildMotocrossBike(Node& root) {
    using namespace Motocross;
    auto& bike = root.Add<MotoBike>();
    Assembly assembly(bike, {.parameters = {.maxVelocityMPS = 20, .acceleration = 4.5f, .horsepower = 30, .mass = 170},
                             .inertia = {70, 60, 22},
                             .centerOfMass = {0, 0.46f, 0},
                             .hull = {{0.5f, 0.6f, 1.2f}, {0, 0.72f, -0.05f}},
                             .shadow = {0.9f, 2.4f},
                             .head = HeadPose(Head, Rake),
                             .steering = {.torque = 10000, .velocity = 70, .damper = 120, .limit = 14, .mass = 5}});
    Show(root, Body());
    ShowInPlace(bike.steering->GetNode(), SteeringHead());
    // The head's forward points down the fork, so it is negated to give the upward axis that
    // AddWheel expects.
    assembly.AddWheel(assembly.AddFork(FrontAxle, ForkLegs(), {"Front", 11000, 900, 0.18f, 6}, 760),
                      {WheelRadius, 0.1f, Palette::Gold, WheelParameters("FrontWheel", false)},
                      -bike.steering->GetNode().Forward());
    assembly.AddWheel(assembly.AddArm(Arm, Swingarm(), {"Rear", 5000, 360, 18, 6}, 860),
                      {WheelRadius, 0.14f, Palette::Gold, WheelParameters("RearWheel", true)});
    assembly.Finish();

    const Outfit outfit{{.pattern = Art::JerseyPattern::Chevron, .jersey = Palette::Hot}, Palette::Gold};
    auto& rider = AddRider<MotoDriver>(bike, Seat, outfit);
    rider.stabilizingForce = 50;
    rider.maxTilt = 27;
}

// Differs from the bike in having four arms and no fork. All four share spring values and load, so
// shifting the weight forward or back calls for separate loads.
void BuildSportQuad(Node& root) {
    using namespace SportQuad;
    auto& quad = root.Add<QuadBike>();
    Assembly assembly(quad, {.parameters = {.maxVelocityMPS = 20, .acceleration = 4.5f, .horsepower = 44, .mass = 220},
                             .inertia = {90, 100, 45},
                             .centerOfMass = {0, 0.34f, 0},
                             .hull = {{0.9f, 0.55f, 1.7f}, {0, 0.68f, 0}},
                             .shadow = {1.8f, 2.5f},
                             .head = HeadPose(Head, Rake),
                             .steering = {.torque = 10000, .velocity = 70, .damper = 120, .limit = 18, .mass = 5}});
    Show(root, Body());
    ShowInPlace(quad.steering->GetNode(), SteeringHead());
    for (const bool isFront : {true, false}) {
        for (const float side : {-1.0f, 1.0f}) {
            const std::string name = std::string(isFront ? "Front" : "Rear") + (side > 0 ? "Right" : "Left");
            const auto& [hinge, axle, foot, top] = isFront ? FrontArm : RearArm;
            // The layouts are written for the right side; a side of -1 mirrors each point, so a
            // hinge at x 0.16 goes to -0.16.
            const ArmLayout layout{OnSide(hinge, side), OnSide(axle, side), OnSide(foot, side), OnSide(top, side)};
            // The front wheels turn about a vertical axis, although the handlebar leans by its
            // rake. The rear ones get no axis and so no knuckle.
            assembly.AddWheel(
                assembly.AddArm(layout, Arm(layout), {name, 3000, 200, 18, 5}, 600),
                {WheelRadius, isFront ? 0.22f : 0.28f, Palette::Gold, WheelParameters(name + "Wheel", !isFront)},
                isFront ? std::optional(Up) : std::nullopt);
        }
    }
    assembly.Finish();

    const Outfit outfit{{.look = Art::Look::Ponytail, .pattern = Art::JerseyPattern::Sash, .jersey = Palette::Violet},
                        Palette::Hot};
    AddRider<QuadDriver>(quad, Seat, outfit);
}

// Uses the bike's measurements but no Assembly, so there are no hubs, arms or chassis.
void BuildEarlyFrontEnd(Node& root) {
    using namespace Motocross;
    const Pose head = HeadPose(Head, Rake);
    Node& handlebar = AddNode(root, "Steering", head.position, head.rotation);
    ShowInPlace(handlebar, SteeringHead());

    RigidBody& mount = AddNode(root, "Mount", head.position, head.rotation).Add<RigidBody>();
    // Kinematic, so that neither gravity nor a joint moves it and the front end stays in the air.
    mount.IsKinematic = true;
    Node& legs = AddNode(root, "Fork", FrontAxle, head.rotation);
    ShowInPlace(legs, ForkLegs());
    // The node is set upright in the world although its parent leans. The wheel is modelled around
    // the origin, so it needs Show and not ShowInPlace.
    Show(AddNode(legs, "FrontWheel", FrontAxle), WheelShape(WheelRadius, 0.1f, Palette::Gold));
    auto& fork = legs.Add<Tessaro::Vehicles::LinealAbsorber>();
    // Both ends of the absorber are the same fixed body, so the fork has nothing to move against.
    fork._body = fork._connectedBody = mount;
    fork._steering = handlebar.Add<Tessaro::Vehicles::Steering>();
}

void BuildLooseWheel(Node& root) {
    using Motocross::WheelRadius;
    Show(root, WheelShape(WheelRadius, 0.14f, Palette::Hot));
    AddBody(root, HubMass, Vec3(LinkInertia)).LockRotation = true;
    // Sized by its radius, 0.35 + 0.02 = 0.37, and not by scaling the node as AddWheel does,
    // because this node also shows the wheel.
    AddCollider(root, SphereShape{.radius = WheelRadius + TyreSink}, BodyFriction);
    root.Add<Tessaro::Wheel>();
}

} // namespace Halvoss
