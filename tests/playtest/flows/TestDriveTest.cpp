/*
 * Drives a motorbike and a quad through simulated play in the vehicle workshop and checks how they
 * move, crash and recover. The fixture opens the workshop; its helpers post key or touch events,
 * let game time run and then read the result from components in the scene. Input is held state: a
 * lever that Hold presses stays down through later waits until it is released, so gas can be
 * combined with steering. A crash is recognised by the user controller being disabled, and
 * recovery by its being enabled again. Parameterised tests cover both vehicles by both kinds of
 * input, the others use the fixture's defaults.
 */
#include "tools/vehicles/TestDrive.h"
#include "platform/core/SceneTree.h"
#include "platform/input/Input.h"
#include "platform/ui/UiRect.h"
#include "playtest/driver/WorkshopSteps.h"
#include "playtest/flows/FlowTest.h"
#include "tools/vehicles/Crash.h"
#include "tools/vehicles/EarlyParts.h"
#include "tools/vehicles/Suspension.h"
#include "tools/vehicles/demo/VehicleTemplates.h"

#include <set>

namespace Playtest {
namespace {

using namespace Halvoss;

/// One control, by its key and by its button.
struct Lever {
    Key key;
    const char* button;
};

constexpr Lever Gas{Key::W, "Gas"};
constexpr Lever Reverse{Key::S, "Reverse"};
constexpr Lever SteerLeft{Key::A, "Left"};
constexpr Lever SteerRight{Key::D, "Right"};
constexpr Lever FrontBrake{Key::F, "FrontBrake"};
constexpr Lever RearBrake{Key::B, "RearBrake"};
constexpr Lever Boost{Key::E, "Boost"};

struct Drive {
    bool byTouch = false;
    bool onQuad = false;
};

class TestDriveTest : public FlowTest {
protected:
    // Only the quad is picked here; without it the test stays on the vehicle that the workshop
    // opens with.
    explicit TestDriveTest(Drive drive = {}) : _byTouch(drive.byTouch) {
        OpenWorkshop(game, drive.byTouch ? "vehicles-touch" : "vehicles");
        game.Wait(0.1);
        if (drive.onQuad) Pick(1);
    }

    void Pick(int option) {
        game.Tap("Vehicles");
        game.Tap("Option" + std::to_string(option));
        game.Frame();
    }

    /// Each button gets a finger of its own.
    void Hold(Lever lever, bool isHeld = true) const {
        // The finger's id below is the key's value, so a release ends the same touch that the
        // press began, and two levers can be down at once.
        if (!_byTouch) return Use<Input>().Post(KeyEvent{lever.key, isHeld});
        const Vec2 place = UiRect::Of(*Use<SceneTree>().Find(lever.button)).ScreenBounds().Center();
        Use<Input>().Post(
            TouchEvent{isHeld ? TouchPhase::Began : TouchPhase::Ended, place, static_cast<int>(lever.key)});
    }

    // The release is posted after the wait, so it is left to a later frame. Levers held by other
    // calls stay as they are.
    void HoldFor(Lever lever, double seconds) {
        Hold(lever);
        game.Wait(seconds);
        Hold(lever, false);
    }

    template <class T>
    static T& Shown() {
        // Looked up at each call instead of being kept, so that after Pick it finds the vehicle
        // now in the scene. One T must be there, as the result is dereferenced.
        return *Use<SceneTree>().FindComponent<T>();
    }

    static Node& Root() { return Shown<Vehicle>().GetNode(); }
    // Signed along the vehicle's nose: reversing gives a negative speed, and sideways sliding adds
    // nothing.
    static float Speed() { return glm::dot(Shown<Vehicle>().body->Velocity, Root().Forward()); }
    // Measured from zero as a signed angle, so a slight left turn reads as -10 and not as 350.
    static float Heading() { return DeltaAngle(0, Root().Euler().y); }
    static bool IsRiding() { return Shown<VehicleUserController>().IsEnabled(); }

    // The seated rider and the ragdoll exclude each other, and the crash checker is off while the
    // ragdoll is on. Every limb is checked, but only the first renderer of each list.
    static void ExpectRagdoll(bool isOn) {
        const DriverPhysics& ragdoll = Shown<DriverPhysics>();
        for (const Ref<Collider>& limb : ragdoll.colliders)
            EXPECT_EQ(limb->IsEnabled(), isOn);
        EXPECT_EQ(ragdoll.ragdollRender.front()->IsEnabled(), isOn);
        EXPECT_EQ(ragdoll.driverRender.front()->IsEnabled(), !isOn);
        EXPECT_EQ(ragdoll.crashChecker->checker->IsEnabled(), !isOn);
    }

    // The gas is let go once the rider is off, so that the vehicle does not drive away when they
    // return.
    void RideIntoTheFarWall() {
        Hold(Gas);
        game.Until("the crash", [] { return !IsRiding(); });
        Hold(Gas, false);
    }

private:
    bool _byTouch;
};

class EveryDriveTest : public testing::WithParamInterface<Drive>, public TestDriveTest {
protected:
    // googletest sets the parameter before it constructs the fixture, so GetParam() can already be
    // passed to the base constructor.
    EveryDriveTest() : TestDriveTest(GetParam()) {}
};

// The empty first argument leaves the suite without a prefix; the parameter alone names each case,
// such as QuadByTouch.
INSTANTIATE_TEST_SUITE_P(
    , EveryDriveTest, testing::Values(Drive{false, false}, Drive{false, true}, Drive{true, false}, Drive{true, true}),
    [](const auto& each) {
        return std::string(each.param.onQuad ? "Quad" : "Motorbike") + (each.param.byTouch ? "ByTouch" : "ByKeys");
    });

TEST_P(EveryDriveTest, StandsStillPullsAwayTurnsBothWaysAndBrakes) {
    // The suspension gets five seconds to settle before the rest pose is taken, or its settling
    // would count as stirring. The next five seconds must then run out without creeping or leaning
    // by more than 0.001.
    game.Wait(5);
    const Pose rest = Root().WorldPose();
    const auto hasStirred = [&] {
        return glm::distance(Root().Position(), rest.position) > 0.001f ||
               glm::distance(Root().Up(), rest.rotation * Up) > 0.001f;
    };
    EXPECT_FALSE(game.TryUntil(hasStirred, 5));
    EXPECT_THAT(game.Overflows(), testing::IsEmpty());

    Hold(Gas);
    HoldFor(SteerRight, 2.2);
    EXPECT_GT(Heading(), 45);
    // What is left of the right-hand turn has 0.9 seconds to die away; only the 0.4 seconds after
    // that must show at least 5 degrees to the left.
    HoldFor(SteerLeft, 0.9);
    const float heading = Heading();
    HoldFor(SteerLeft, 0.4);
    EXPECT_LT(Heading(), heading - 5);
    Hold(Gas, false);
    EXPECT_GT(Speed(), 12);

    const float cruising = Speed();
    HoldFor(FrontBrake, 1);
    EXPECT_LT(Speed(), cruising - 3);
    // A frame of the keyboard ends the front brake or starts the rear one, not both.
    game.Frame();
    HoldFor(RearBrake, 3.5);
    EXPECT_NEAR(Speed(), 0, 0.2);
    HoldFor(Reverse, 1);
    EXPECT_LT(Speed(), -1);
    EXPECT_TRUE(IsRiding());
}

TEST_P(EveryDriveTest, JumpsARampOnItsSuspension) {
    struct Travel {
        float stretched = 0;
        float pressed = 0;
    };
    const Vehicle& vehicle = Shown<Vehicle>();
    std::vector<Travel> travels(vehicle.wheels.size());
    const Node& coil = *Shown<Spring>().spring;
    float height = 0;
    // The coil's scale along z, where 1 is the starting value of the minimum; below 0.9 it has
    // been shortened by more than a tenth.
    float shortestCoil = 1;

    Hold(Gas);
    game.Until("the landing", [&] {
        for (std::size_t i = 0; i < travels.size(); ++i) {
            const Halvoss::Wheel& wheel = *vehicle.wheels[i];
            // The wheel's height in the vehicle's own frame, less its radius, is how far its
            // lowest point lies from the root's level. With a radius of 0.3, a wheel at 0.2 gives
            // -0.1 and counts as stretched, one at 0.4 gives 0.1 and counts as pressed.
            const Vec3 seen = Root().ToLocal(wheel.GetNode().Position());
            travels[i].stretched = std::min(travels[i].stretched, seen.y - wheel.radius);
            travels[i].pressed = std::max(travels[i].pressed, seen.y - wheel.radius);
        }
        height = std::max(height, Root().Position().y);
        shortestCoil = std::min(shortestCoil, coil.LocalScale().z);
        return Root().Position().z > 95;
    });

    EXPECT_GT(height, 1.6f);
    EXPECT_LT(shortestCoil, 0.9f);
    for (const Travel& travel : travels) {
        EXPECT_LT(travel.stretched, -0.05f);
        EXPECT_GT(travel.pressed, 0.05f);
    }
    // The wheel that is drawn and the body that physics moves are separate nodes, and must still
    // agree after the landing.
    for (const Ref<Halvoss::Wheel>& wheel : vehicle.wheels)
        EXPECT_LT(glm::distance(wheel->GetNode().Position(), wheel->body->GetNode().Position()), 0.02f);
    EXPECT_GT(vehicle.Uprightness(), 0.99f);
    EXPECT_TRUE(IsRiding());
}

TEST_P(EveryDriveTest, ThrowsItsRiderAtAWallAndTakesThemBack) {
    RideIntoTheFarWall();
    const RigidBody& hips = *Shown<DriverPhysics>().rootBody;
    ExpectRagdoll(true);
    EXPECT_GT(hips.Speed(), 10);
    // Time for the thrown rider to come down. The hips must then lie near the ground without
    // having sunk through it, and well beyond the vehicle.
    game.Wait(2.5);
    EXPECT_LT(hips.GetNode().Position().y, 0.4f);
    EXPECT_GT(hips.GetNode().Position().y, 0);
    EXPECT_GT(hips.GetNode().Position().z, Root().Position().z + 3);

    game.Until("the rider's return", IsRiding);
    ExpectRagdoll(false);
    game.Wait(1);
    HoldFor(Reverse, 1.5);
    EXPECT_LT(Speed(), -1);
    game.Wait(1);
    EXPECT_TRUE(Shown<CrashChecker>().isActive);
}

TEST_P(EveryDriveTest, ATippedVehicleIsPutBackWhereItStarted) {
    // Rolled by 170 degrees and away from the origin, so it crashes with no input and the reset
    // has a distance to make up.
    Root().SetWorldPose({{20, 2.5f, -10}, FromEuler({0, 40, 170})});
    game.Until("the crash", [] { return !IsRiding(); });
    game.Until("the reset", IsRiding);
    game.Wait(2);

    EXPECT_LT(glm::length(Root().Position()), 0.5f);
    EXPECT_GT(Shown<Vehicle>().Uprightness(), 0.98f);
    ExpectRagdoll(false);
    HoldFor(Boost, 1.5);
    EXPECT_GT(Speed(), 3);
    EXPECT_GT(Shown<Vehicle>().Pitch(), 0.3f) << "the boost lifts the nose";
}

TEST_F(TestDriveTest, TheMotorbikeStaysUprightForAMinuteOfRiding) {
    const std::vector<Vec2> course{{0, 75},    {-5, 108}, {-38, 105}, {-42, 60}, {-28, 35}, {-40, 5},
                                   {-10, -15}, {30, -10}, {42, 25},   {30, 55},  {42, 95},  {10, 115}};
    std::size_t reached = 0;
    float leastUpright = 1;
    const bool fell = game.TryUntil(
        [&] {
            // The first lap takes the points in order, later laps leave out the starting point.
            // With 12 points, reached 12 gives index 1, 22 gives 11 and 23 gives 1 again.
            const Vec2 goal = course[reached < course.size() ? reached : 1 + (reached - 1) % (course.size() - 1)];
            const Vec3 toward = OnPlane(Vec3(goal.x, 0, goal.y) - Root().Position(), Up);
            const float offCourse = SignedAngle(OnPlane(Root().Forward(), Up), toward, Up);
            reached += glm::length(toward) < 12 ? 1 : 0;
            // Each frame posts a press or a release for every lever, so gas holds the speed near
            // 12 and the two steering levers are never held together. Within 12 degrees of the
            // goal neither is.
            Hold(Gas, Speed() < 12);
            Hold(SteerRight, offCourse > 12);
            Hold(SteerLeft, offCourse < -12);
            leastUpright = std::min(leastUpright, Shown<Vehicle>().Uprightness());
            return !IsRiding();
        },
        60);

    EXPECT_FALSE(fell);
    EXPECT_GT(reached, course.size());
    EXPECT_GT(leastUpright, 0.8f);
}

TEST_F(TestDriveTest, ShowingAVehicleAgainDoublesNothingAndEndsItsCrash) {
    const std::size_t nodes = NodesOf(Root()).size();
    // The vehicle is swapped in the middle of its crash, so nodes left over from the crash or from
    // the first vehicle would show in the count.
    RideIntoTheFarWall();
    Pick(1);
    EXPECT_EQ(Shown<CameraControl>().target->Parent()->Name(), "SportQuadTemplate");
    Pick(0);
    EXPECT_EQ(NodesOf(Root()).size(), nodes);
    game.Until("the rider's return", IsRiding);

    game.Wait(2);
    HoldFor(Reverse, 1);
    for (const Ref<Halvoss::Wheel>& wheel : Shown<Vehicle>().wheels) {
        const Quat from = wheel->GetNode().LocalRotation();
        game.Frame();
        // The wheel's turn relative to the frame before must match rolling without slip: speed
        // over radius gives radians per second. At -3 with a radius of 0.3 and frames of 1/60
        // second, that is about -9.5 degrees.
        const float turned = DeltaAngle(0, ToEuler(glm::inverse(from) * wheel->GetNode().LocalRotation()).x);
        EXPECT_NEAR(turned, Degrees(Speed() / wheel->radius * Session::FrameSeconds), 1);
    }
}

TEST_F(TestDriveTest, AFrameOfTheKeyboardStartsOrEndsOneBrakeAtMost) {
    using Heard = std::set<std::pair<bool, bool>>; // Whether it started, whether it was the front brake.
    Heard heard;
    // Declared after the set, so it is destroyed first, before the set that the listeners write
    // to.
    DisposableGroup listening;
    VehicleInput::StartBreak.Subscribe(listening, [&](bool isFront) { heard.emplace(true, isFront); });
    VehicleInput::EndBreak.Subscribe(listening, [&](bool isFront) { heard.emplace(false, isFront); });
    const auto frame = [&](std::initializer_list<KeyEvent> keys) {
        heard.clear();
        for (const KeyEvent& key : keys)
            Use<Input>().Post(key);
        game.Frame();
        return heard;
    };
    const HingeJoint& frontAxle = *Shown<Vehicle>().wheels.front()->joint;

    EXPECT_EQ(frame({{Key::F, true}, {Key::B, true}}), (Heard{{true, true}}));
    EXPECT_TRUE(frontAxle.UseMotor);
    // B has been down since the first frame, yet letting go of F only ends the front brake; the
    // rear one may not start in the same frame.
    EXPECT_EQ(frame({{Key::F, false}}), (Heard{{false, true}}));
    EXPECT_FALSE(frontAxle.UseMotor);
    // The rear brake never started, so releasing B is silent. In the next frame the rear brake's
    // start is heard in place of the front brake's end.
    EXPECT_EQ(frame({{Key::B, false}, {Key::F, true}}), (Heard{{true, true}}));
    EXPECT_EQ(frame({{Key::F, false}, {Key::B, true}}), (Heard{{true, false}}));
    EXPECT_EQ(frame({{Key::B, false}}), (Heard{{false, false}}));
}

TEST_F(TestDriveTest, AVehicleWithoutDriveOrTopSpeedStaysPut) {
    const std::vector<Builder> flaws{[](Node& root) {
                                         root.Require<Vehicle>().wheelsParameters.back().useMotor = false;
                                         root.Require<Vehicle>().parameters.horsepower = 1;
                                     },
                                     [](Node& root) { root.Require<Vehicle>().parameters.maxVelocityMPS = 0; }};
    for (const Builder& flaw : flaws) {
        // The flaw is put in before SetWheels runs, so that the wheels are set up from the changed
        // parameters.
        Node& root = Instantiate(Template("Flawed", BuildMotocrossBike), nullptr, [&](Node& built) {
            flaw(built);
            built.Require<Vehicle>().SetWheels();
        });
        HoldFor(Gas, 1);
        EXPECT_EQ(root.Require<Vehicle>().wheels.back()->tractionForce, 0);
        EXPECT_LT(glm::length(root.Position()), 0.1f);
    }
}

TEST_F(TestDriveTest, AnArmTakesItsCoilBeforeItIsFirstActive) {
    const Spring& model = Shown<Spring>();
    Node& root = Node::Create("Unfinished");
    // Made inactive before the component is added, so the arm gets its coil before any activation.
    root.SetActive(false);
    QuadBike& quad = root.Add<QuadBike>();
    quad.TryToSetAngularAbsorbersFromEditorWindow(std::array{&root.AddChild("Arm")}, std::array{&model},
                                                  std::array{AngularAbsorber::Parameters{.torque = 7}});
    EXPECT_EQ(quad.angularAbsorbers.at(0)->springDetail->upPivot, model.upPivot);
}

TEST_F(TestDriveTest, TheEarlySteeringHeadTurnsAtItsOwnRateUpToItsLimit) {
    Node& node = Node::Create("Head");
    auto& head = node.Add<Tessaro::Vehicles::Steering>();
    // The comma makes the condition false every time, so TryUntil calls Rotate on each frame for
    // the whole time. 20 degrees after 0.4 seconds is 50 a second; another second would make 70,
    // but the head stops at 30.
    const auto steerFor = [&](double seconds) { game.TryUntil([&] { return head.Rotate(3), false; }, seconds); };
    game.Frame();
    steerFor(0.4);
    EXPECT_NEAR(node.LocalEuler().z, 20, 1);
    steerFor(1);
    EXPECT_NEAR(node.LocalEuler().z, 30, 0.01);
    EXPECT_TRUE(game.TryUntil([&] { return head.Normalize(), head.rotation == 0; }, 1.3));
}

TEST_F(TestDriveTest, AClickSwingsTheDoorUnderItAndTheCameraOrbitsOrChases) {
    const Node& camera = Shown<CameraControl>().GetNode();
    // A copy, since the node moves during the drag. Both positions are then compared as directions
    // from the origin.
    const Vec3 orbiting = camera.Position();
    game.Drag(game.At(0.2f, 0.5f), game.At(0.6f, 0.5f), 0.3);
    EXPECT_NEAR(SignedAngle(OnPlane(orbiting, Up), OnPlane(camera.Position(), Up), Up), 90, 8);
    game.Press(Key::C);
    game.Wait(4);
    EXPECT_NEAR(camera.Position().x, 0, 0.2);

    const Node& door = *Use<SceneTree>().Find("LeftDoor");
    for (const float angle : {40, 0}) {
        // The point is fixed to the door and projected anew for each tap, because the door has
        // swung by the second one. The first tap opens it to 40 degrees, the second closes it.
        game.Tap(Vec2(camera.Require<Camera>().WorldToScreen(door.ToWorld({2, 0, 1.2f}))));
        game.Wait(2);
        EXPECT_NEAR(DeltaAngle(0, door.LocalEuler().z), angle, 0.1);
        EXPECT_FALSE(Use<SceneTree>().Find("RightDoor")->Require<DoorTrigger>().isOpened);
    }
}

} // namespace
} // namespace Playtest
