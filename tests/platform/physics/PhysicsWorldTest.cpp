/*
 * Builds small scenes, lets time run and checks contacts, triggers, forces, joints, rays and
 * repeatability. Events of a watched body are copied into two lists, one for triggers entered and
 * one for collisions, which the tests check along with poses and velocities. Runners carry two
 * colliders, so a single entry also shows that a contact is announced once for the body and not
 * once per collider. Expected values follow from the masses, times and sizes in the tests, with a
 * default mass of 1.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joints.h"
#include "platform/physics/RigidBody.h"
#include "support/EngineTest.h"

#include <bit>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float TopSpeed = 45;

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

Collider& AddScenery(const std::string& name, Vec3 position, Shape shape, ColliderKind kind = ColliderKind::Solid) {
    Node& node = Node::Create(name);
    node.SetPosition(position);
    return node.Add<Collider>(std::move(shape), ContactLayer{}, kind);
}

/// An upright body of two colliders, as a vehicle has.
RigidBody& AddRunner(const std::string& name, Vec3 position, Vec3 velocity) {
    Node& node = Node::Create(name);
    node.SetPosition(position);
    RigidBody& body = node.Add<RigidBody>();
    body.LockRotation = body.LockHeight = true;
    body.Velocity = velocity;
    // The sphere reaches 0.6 ahead of the body's origin, and the capsule that follows 0.2 to
    // either side; tests count on both distances.
    node.AddChild("Nose").Add<Collider>(SphereShape{0.2f, {0, 0.5f, 0.4f}});
    node.AddChild("Hull").Add<Collider>(CapsuleShape{{0, 0.5f, -0.2f}, {0, 0.5f, 0.2f}, 0.2f});
    return body;
}

class PhysicsWorldTest : public Testing::EngineTest {
protected:
    // The normal points from the other collider to the watched body, and the velocity is the
    // watched body's own before the contact, not a relative one.
    struct Hit {
        std::string other;
        Vec3 normal;
        Vec3 velocity;
    };

    void Watch(RigidBody& body) {
        body.TriggerEntered.Subscribe(body, [this](Collider& other) { entered.push_back(other.GetNode().Name()); });
        body.CollisionBegan.Subscribe(body, [this](const Collision& collision) {
            hits.push_back({collision.other.GetNode().Path(), collision.normal, collision.velocity});
        });
    }

    PhysicsWorld& world = engine.Add<PhysicsWorld>();
    std::vector<std::string> entered;
    std::vector<Hit> hits;
};

TEST_F(PhysicsWorldTest, AFastBodyEntersEachThinTriggerOnceAndInOrder) {
    std::vector<std::string> expected;
    // Triggers are added from the farthest to the nearest, so the order of entry cannot come from
    // the order of creation. The last lies at 2 + 0.37 * 99 = 38.63, within the 45 covered in a
    // second.
    for (int index = 99; index >= 0; --index) {
        expected.insert(expected.begin(), std::to_string(index));
        AddScenery(expected.front(), {0, 0, 2 + 0.37f * index}, BoxShape{{4, 4, 0.01f}}, ColliderKind::Trigger);
    }
    RigidBody& runner = AddRunner("runner", {}, Forward * TopSpeed);
    Watch(runner);

    RunFor(1);

    EXPECT_EQ(entered, expected);
    EXPECT_EQ(runner.Velocity, Forward * TopSpeed);
}

TEST_F(PhysicsWorldTest, AFastBodyStopsAtAWallAndHearsOfItOnceWithItsFormerSpeed) {
    const std::vector<Shape> walls{WallStrip{{{-5, 0, 0}, {5, 0, 0}}}, BoxShape{{10, 6, 0.05f}}};
    for (const Shape& shape : walls) {
        for (const float start : {-10.0f, -10.3f, -10.6f}) {
            Collider& wall = AddScenery("wall", {}, shape);
            RigidBody& runner = AddRunner("runner", {0, 0, start}, Forward * TopSpeed);
            Watch(runner);
            hits.clear();

            for (int frame = 0; frame < 30; ++frame) {
                // Keeps driving into the wall in each frame; the single hit then shows that a
                // lasting contact is not announced again.
                runner.Velocity = Forward * TopSpeed;
                RunFrames();
                // The nose should stop the body at about -0.6 before the strip, or -0.625 before
                // the box; this leaves little room for sinking in.
                ASSERT_LT(runner.GetNode().Position().z, -0.55f);
            }

            ASSERT_EQ(hits.size(), 1u);
            EXPECT_THAT(hits[0].normal, IsNear(-Forward, 1e-4f));
            EXPECT_EQ(hits[0].velocity, Forward * TopSpeed);
            wall.GetNode().Destroy();
            runner.GetNode().Destroy();
        }
    }
}

TEST_F(PhysicsWorldTest, SlidingAlongACurvedWallOfManyPiecesFeelsNoSeam) {
    constexpr float Radius = 40;
    const auto onCircle = [](float degrees, float radius) { return AngleAxis(degrees, Up) * (-Right * radius); };
    // Thirty colliders of two pieces each form a half circle about 126 long, of which the runner
    // covers some 90 in 2 s.
    for (float degrees = 0; degrees < 180; degrees += 6) {
        AddScenery(
            "wall", {},
            WallStrip{{onCircle(degrees, Radius), onCircle(degrees + 3, Radius), onCircle(degrees + 6, Radius)}});
    }
    RigidBody& runner = AddRunner("runner", onCircle(0, Radius - 1), Forward * TopSpeed);
    runner.CollisionBegan.Subscribe(runner, [&](const Collision& collision) {
        // The circle's centre is the origin, so the flattened point, negated, is the ideal normal;
        // a straight piece of 3 degrees strays from it by up to 1.5.
        EXPECT_LT(AngleBetween(collision.normal, -collision.point * Vec3(1, 0, 1)), 3);
    });
    Watch(runner);

    RunFor(2);

    EXPECT_EQ(hits.size(), 1u);
    EXPECT_GT(runner.Speed(), TopSpeed * 0.9f);
    EXPECT_NEAR(glm::length(runner.GetNode().Position()), Radius, 1);
}

TEST_F(PhysicsWorldTest, TwoBodiesShareMomentumAndEachIsToldFromItsOwnSide) {
    RigidBody& light = AddRunner("light", {0, 0, 5}, {});
    RigidBody& heavy = AddRunner("heavy", {}, Forward * 20.0f);
    heavy.Mass = 9;
    Watch(light);
    Watch(heavy);
    int partings = 0;
    heavy.CollisionEnded.Subscribe(heavy, [&](Collider&) { ++partings; });

    RunFor(0.5);
    // Momentum before the impact was 9 * 20 = 180, and the light body has a mass of 1.
    EXPECT_THAT(heavy.Velocity * 9.0f + light.Velocity, IsNear(Forward * 180.0f, 0.01f));
    ASSERT_EQ(hits.size(), 2u);
    for (const Hit& hit : hits) {
        // The path names the collider struck, which is a child of the body, hence the look at its
        // beginning.
        EXPECT_THAT(hit.normal, IsNear(hit.other.starts_with("heavy") ? Forward : -Forward, 1e-3f));
        EXPECT_EQ(hit.velocity, Forward * (hit.other.starts_with("heavy") ? 0.0f : 20.0f));
    }

    light.AddImpulse(Forward * 10.0f);
    RunFor(0.1);
    EXPECT_EQ(partings, 1);
}

TEST_F(PhysicsWorldTest, BrushingPastWithoutAPushRaisesNothing) {
    // The hull's side is at -0.2, so it overlaps the wall by 0.01 while moving along it.
    AddScenery("wall", {-0.19f, 0, 0}, WallStrip{{{0, 0, -5}, {0, 0, 50}}});
    Watch(AddRunner("runner", {}, Forward * 10.0f));

    RunFor(1);

    EXPECT_THAT(hits, IsEmpty());
}

TEST_F(PhysicsWorldTest, LayersMovedSceneryAndSwitchedCollidersDecideWhatIsMet) {
    const BoxShape gate{{4, 4, 0.5f}};
    AddScenery("other layer", {0, 0, 2}, gate).Layer = {.is = 2, .meets = 2};
    AddScenery("off", {0, 0, 3}, gate).SetEnabled(false);
    Collider& moved = AddScenery("moved", {50, 0, 0}, gate, ColliderKind::Trigger);
    // Lies 0.01 behind where the moved gate will stand, so the runner would enter both at nearly
    // the same instant; the handler below removes it in between.
    Collider& destroyed = AddScenery("destroyed", {0, 0, 6.01f}, gate, ColliderKind::Trigger);
    Collider& softened = AddScenery("softened", {0, 0, 8}, gate);
    RigidBody& runner = AddRunner("runner", {}, Forward * 10.0f);
    Watch(runner);
    std::vector<std::string> left;
    moved.Entered.Subscribe(moved, [&](Collider&) { destroyed.GetNode().Destroy(); });
    moved.Left.Subscribe(moved, [&](Collider& visitor) { left.push_back(visitor.Body()->GetNode().Name()); });

    RunFor(0.1);
    moved.GetNode().SetPosition({0, 0, 6});
    softened.Kind = ColliderKind::Trigger;
    RunFor(1);

    EXPECT_THAT(entered, ElementsAre("moved", "softened"));
    EXPECT_THAT(left, ElementsAre("runner"));
    EXPECT_THAT(hits, IsEmpty());
}

TEST_F(PhysicsWorldTest, ASphereWhoseCentreLiesOnTheFaceOfATurnedBoxIsInsideIt) {
    Node& box = AddScenery("box", {}, BoxShape{}).GetNode();
    box.SetEuler(Up * 180.0f);
    Watch(box.Add<RigidBody>());
    // Here the nearest point of the box is the ball's centre itself, so the difference between the
    // two gives no direction for a contact.
    AddScenery("ball", box.ToWorld(Forward / 2.0f), SphereShape{}, ColliderKind::Trigger);

    RunFor(0.1);

    EXPECT_THAT(entered, ElementsAre("ball"));
}

TEST_F(PhysicsWorldTest, DragGravityAndImpulsesActPerSecond) {
    RigidBody& dragged = AddRunner("dragged", {}, Forward * 10.0f);
    dragged.Drag = 2;
    dragged.UseGravity = true;
    RigidBody& thrown = Node::Create("thrown").Add<RigidBody>();
    thrown.Mass = 2;
    thrown.UseGravity = true;
    // 19.62 / 2 gives 9.81 upwards; after a second under gravity the height is 9.81 - 4.905, about
    // 4.9.
    thrown.AddImpulse(Up * 19.62f);
    thrown.AddAngularImpulse(Right * 1000.0f);

    RunFor(1);

    EXPECT_NEAR(dragged.Speed(), 10 * std::exp(-2.0f), 0.1f);
    EXPECT_EQ(dragged.GetNode().Position().y, 0);
    EXPECT_NEAR(thrown.GetNode().Position().y, 4.9f, 0.15f);
    EXPECT_THAT(thrown.AngularVelocity, IsNear(Right * thrown.MaxAngularSpeed, 1.0f));
    EXPECT_NE(thrown.GetNode().Rotation(), NoRotation);
}

TEST_F(PhysicsWorldTest, RaysFindTheNearestColliderOfTheirLayers) {
    AddScenery("wall", {0, 0, 9}, WallStrip{{{-5, 0, 0}, {5, 0, 0}}}).Layer.is = 2;
    Collider& ball = AddScenery("ball", {0, 1, 5}, SphereShape{0.5f});
    // The scale doubles the radius to 1, so the ray along z meets the ball at 5 - 1 = 4, behind a
    // trigger that it ignores by default.
    ball.GetNode().SetLocalScale(2);
    AddScenery("trigger", {0, 1, 2}, BoxShape{}, ColliderKind::Trigger);

    const auto hit = world.Raycast({.origin = Up});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ball);
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 1, 4), 1e-4f));
    EXPECT_THAT(hit->normal, IsNear(-Forward, 1e-4f));
    EXPECT_FLOAT_EQ(world.Raycast({.origin = Up, .layers = 2}).value().distance, 9);
    EXPECT_EQ(world.RaycastAll({.origin = Up, .hitsTriggers = true}).size(), 3u);
    EXPECT_FALSE(world.Raycast({.origin = Up, .length = 3}));
    EXPECT_FALSE(world.Raycast({.origin = {6, 1, 0}}));
}

/// Tumbles a heap of boxes in a pen and hashes every pose on the way.
std::uint64_t HashOfHeap(std::uint64_t seed) {
    Engine engine(seed);
    engine.Add<PhysicsWorld>();
    AddScenery("floor", -Up, BoxShape{{20, 2, 20}}).Friction = 0.5f;
    AddScenery("pen", {}, WallStrip{{{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}, {-2, 0, -2}}, 20});
    std::vector<Node*> boxes;
    for (int index = 0; index < 8; ++index) {
        Node& box = *boxes.emplace_back(&Node::Create("box"));
        box.SetPosition(Up * (1 + 1.2f * index));
        box.Add<Collider>(BoxShape{}).Friction = 0.5f;
        RigidBody& body = box.Add<RigidBody>();
        body.UseGravity = true;
        // Braces fix the order of the two draws, x before z, which the arguments of a call would
        // not.
        body.Velocity = {Use<Random>().Range(-3.0f, 3.0f), 0, Use<Random>().Range(-3.0f, 3.0f)};
    }

    std::uint64_t hash = 0;
    for (int step = 0; step < 150; ++step) {
        engine.RunFrame(0.02, Drawing::Off);
        for (const Node* box : boxes) {
            // A box lying on the floor has its centre at 0.5, so less than 0.3 would mean that it
            // sank in.
            EXPECT_GT(box->Position().y, 0.3f);
            hash = hash * 1'000'003 + std::bit_cast<std::uint32_t>(box->Position().x + box->Position().z);
        }
    }
    return hash;
}

TEST(PhysicsRepeatabilityTest, TheSameSeedGivesTheSameRun) {
    const std::uint64_t first = HashOfHeap(7);
    // Shows that the hash reacts to the motion; running another seed in between also shows that no
    // state is carried over.
    EXPECT_NE(HashOfHeap(8), first);
    EXPECT_EQ(HashOfHeap(7), first);
}

/// A weight of 10 kg whose centre of mass lies `reach` ahead of a joint on a fixed mount.
template <class Kind>
Kind& AddJointedWeight(float reach) {
    Kind* joint = nullptr;
    Instantiate(Template("rig", [&](Node& root) {
        root.Add<RigidBody>().IsKinematic = true;
        Node& node = root.AddChild("weight");
        RigidBody& weight = node.Add<RigidBody>();
        weight.Mass = 10;
        weight.Inertia = Vec3(1);
        weight.CenterOfMass = Forward * reach;
        weight.UseGravity = true;
        weight.AngularDrag = 0;
        joint = &node.Add<Kind>();
        joint->ConnectedBody = root.Get<RigidBody>();
    }));
    return *joint;
}

TEST_F(PhysicsWorldTest, SprungJointsGiveByTheirLoadAndNoFurtherThanTheirLimits) {
    HingeJoint& arm = AddJointedWeight<HingeJoint>(1);
    // Gravity turns the arm with 10 * 9.81 * 1 = 98.1, which the spring answers at 98.1 / 2000
    // rad, about 2.8 degrees; from the target of -5 it comes to rest near -2.2.
    arm.Spring = JointSpring{.stiffness = 2000, .damper = 200, .target = -5};
    SlidingJoint& fork = AddJointedWeight<SlidingJoint>(0);
    fork.Axis = Up;
    // The weight of 98.1 presses the spring down by 98.1 / 981 = 0.1.
    fork.Spring = JointSpring{.stiffness = 981, .damper = 150};
    RunFor(3);
    EXPECT_NEAR(DeltaAngle(0, arm.GetNode().Euler().x), Degrees(98.1f / 2000) - 5, 0.05);
    EXPECT_THAT(arm.GetNode().Position(), IsNear(Vec3(0), 0.001f));
    EXPECT_THAT(fork.GetNode().Position(), IsNear(Up * -0.1f, 0.001f));

    // Both joints now strive beyond their limits: the arm towards 60 but held at 20, the fork
    // towards a sag of 0.1 but held at 0.04.
    arm.Spring->target = 60;
    arm.Limits = JointLimits{-20, 20};
    fork.Limits = JointLimits{-0.04f, 0.04f};
    RunFor(3);
    EXPECT_NEAR(arm.GetNode().Euler().x, 20, 0.1);
    EXPECT_NEAR(fork.GetNode().Position().y, -0.04, 0.001);
}

TEST_F(PhysicsWorldTest, AMotorSpinsUpWithNoMoreThanItsForce) {
    HingeJoint& axle = AddJointedWeight<HingeJoint>(0);
    axle.UseMotor = true;
    // With an inertia of 1 a force of 4 gives 4 rad/s after a second; the 10 are reached after 2.5
    // s and then held. The target is in degrees per second.
    axle.Motor = {.targetVelocity = Degrees(10), .force = 4};
    const RigidBody& wheel = axle.GetNode().Require<RigidBody>();
    RunFor(1);
    EXPECT_THAT(wheel.AngularVelocity, IsNear(Right * 4.0f, 0.1f));
    RunFor(3);
    EXPECT_THAT(wheel.AngularVelocity, IsNear(Right * 10.0f, 0.01f));
}

TEST_F(PhysicsWorldTest, ARelativeForceDrivesABodyThroughWhatItIgnores) {
    Collider& curtain = AddScenery("curtain", {2, 0, 0}, BoxShape{{0.2f, 4, 4}});
    AddScenery("wall", {5, 0, 0}, BoxShape{{0.2f, 4, 4}});
    RigidBody& runner = AddRunner("runner", {}, {});
    runner.GetNode().SetEuler({0, 90, 0});
    // Ignoring goes by pairs of colliders, so both parts of the runner have to be named.
    for (Collider* part : runner.GetNode().GetAllInTree<Collider>())
        curtain.Ignore(*part);
    Watch(runner);

    // The force acts for a single step: 500 * 0.02 s on a mass of 1 gives a speed of 10, pointing
    // right because the body is turned.
    runner.AddRelativeForce(Forward * 500.0f);
    RunFor(1);
    ASSERT_THAT(hits, ElementsAre(testing::Field(&Hit::other, "wall")));
    EXPECT_THAT(hits[0].velocity, IsNear(Right * 10.0f, 0.01f));
}

} // namespace
} // namespace Platform
