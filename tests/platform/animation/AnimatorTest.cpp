/*
 * Plays small clips on nodes and compares the values, events and poses that come out with figures
 * worked out by hand. Controllers are built in place as lists of states. The tests then set
 * triggers or integers, let frames pass, and read the state or the node. The last two tests leave
 * clips aside and check what is laid over a pose: a limb reaching for a point and a neck turning
 * to a target. Half-way values depend on how long the frames run, so changing a frame count means
 * working out the expected value again.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/BodyRig.h"
#include "platform/core/Node.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using AnimatorTest = Testing::EngineTest;
using testing::ElementsAre;

// The single key makes the value constant, so whatever differs from it in a test comes from
// blending.
Clip Holding(float lean) {
    return Clip(1).Loop().Value("lean", {{0, Vec4(lean)}});
}

TEST_F(AnimatorTest, ASelectedStateBlendsFromWhateverIsShown) {
    // Lean and Empty are chosen by the status values 3 and 4, and each blends in over one second.
    const AnimatorController controller(
        {{"Rest", Holding(0)}, {"Lean", Holding(10), {}, 1, 3}, {"Empty", Clip(1).Loop(), {}, 1, 4}},
        {"Changed", "Status"});
    Animator& animator = Node::Create("Figure").Add<Animator>(controller);
    const auto select = [&](int status) {
        animator.SetInteger("Status", status);
        animator.SetTrigger("Changed");
        // Thirty frames are half a second, which is half of a blend.
        RunFrames(30);
    };

    select(3);
    // Half-way from 0 to 10 gives 5. Empty has no lean curve, which counts as 0, so the next blend
    // goes from 5 to 2.5 in the same time.
    EXPECT_NEAR(animator.Value("lean").x, 5, 0.01f);
    select(4);
    EXPECT_NEAR(animator.Value("lean").x, 2.5f, 0.01f) << "an interrupted blend goes on from where it was";
    // No state has status 99, so Empty stays and its running blend completes.
    select(99);
    EXPECT_EQ(animator.StateName(), "Empty");
    EXPECT_NEAR(animator.Value("lean").x, 0, 0.01f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndAClipHandsOverToItsNextState) {
    Node& node = Node::Create("Popup");
    Animator& animator = node.Add<Animator>(AnimatorController({
        {"Show", Clip(0.25f).Scale("", {{0, 0.5f}, {0.25f, 2}}).Event(0, "begin").Event(0.25f, "end"), "Pulse"},
        {"Pulse", Clip(0.5f).Loop().Event(0.5f, "beat")},
    }));
    std::vector<std::string> heard;
    animator.EventRaised.Subscribe(node, [&](const std::string& name) { heard.push_back(name); });

    // Show ends at 0.25 s and Pulse beats every 0.5 s from then on, at 0.75 and 1.25, so two beats
    // fit into 1.4 s. Pulse has no scale curve and leaves the 2 that Show ended with.
    RunFor(1.4);
    EXPECT_THAT(heard, ElementsAre("begin", "end", "beat", "beat"));
    EXPECT_EQ(node.LocalScale(), Vec3(2));

    // Switching the node off and on starts again from the first state. The scale is back near 0.5
    // and "begin" is raised once more.
    node.SetActive(false);
    node.SetActive(true);
    RunFrames();
    EXPECT_EQ(heard.back(), "begin");
    EXPECT_LT(node.LocalScale().x, 0.6f);
}

TEST_F(AnimatorTest, OnlyRealTimeClipsPlayWhileTheGameIsPausedAndAFinishedOneLetsGo) {
    const Clip rise = Clip(0.2f).Position("", {{0, Vec3(0)}, {0.2f, Up}});
    Node& game = Node::Create("Game");
    Node& real = Node::Create("Real");
    game.Add<Animator>(rise);
    real.Add<Animator>(rise, TimeBase::Real);
    Use<Clock>().SetTimeScale(0);
    RunFor(0.5);
    EXPECT_EQ(game.LocalPosition(), Vec3(0));
    EXPECT_EQ(real.LocalPosition(), Up);

    // The clip ended after 0.2 s. If it still wrote its last pose each frame, this position would
    // be overwritten.
    real.SetLocalPosition(Right);
    RunFrames();
    EXPECT_EQ(real.LocalPosition(), Right);
}

TEST_F(AnimatorTest, ATriggerWaitsForTheControllerAndAListenerMaySwapIt) {
    Node& node = Node::Create("Figure");
    Animator& animator = node.Add<Animator>();
    // There is no controller yet, so the trigger has to be kept until one arrives. It then selects
    // the state that bears its name.
    animator.SetTrigger("Go");
    RunFrames();
    // Both events fall on the same moment, so the listener replaces the controller while the
    // second one is still due. The new controller begins in its first state.
    animator.SetController(AnimatorController({{"Rest"}, {"Go", Clip(0.1f).Event(0.1f, "swap").Event(0.1f, "again")}}));
    animator.EventRaised.Subscribe(node, [&](const std::string&) {
        animator.SetController(AnimatorController({{"Other"}, {"Spare"}}));
    });
    RunFrames();
    EXPECT_EQ(animator.StateName(), "Go");
    RunFor(0.2);
    EXPECT_EQ(animator.StateName(), "Other");
}

TEST_F(AnimatorTest, ALimbReachesItsTargetOrPointsAtIt) {
    for (const Limb::Hinge hinge : {Limb::Hinge::Knee, Limb::Hinge::Elbow}) {
        Node& upper = Node::Create("Upper");
        Node& lower = upper.AddChild("Lower");
        Node& end = lower.AddChild("End");
        lower.SetLocalPosition(-Up * 0.5f);
        end.SetLocalPosition(-Up * 0.4f);
        const Limb limb{upper, lower, end, nullptr, hinge};

        // This point is about 0.51 away. The two parts measure 0.5 and 0.4, so they can reach
        // distances from 0.1 to 0.9, and the joint has to bend out, here to the right as the
        // second argument asks.
        const Vec3 near{0.1f, -0.3f, 0.4f};
        limb.Reach(near, Right);
        EXPECT_LT(glm::distance(end.Position(), near), 1e-4f);
        EXPECT_GT(lower.Position().x, 0.3f);
        EXPECT_GT(limb.Bend().x, 0.9f);

        // A target 5 away is out of reach, so the limb is stretched straight at it and ends after
        // 0.5 + 0.4 = 0.9.
        limb.Reach({0, 0, 5}, Up);
        EXPECT_LT(glm::distance(end.Position(), Forward * 0.9f), 1e-3f);
    }
}

TEST_F(AnimatorTest, TheGazeTurnsTowardItsTargetWithinItsLimit) {
    Node& body = Node::Create("Body");
    body.SetEuler({0, 90, 0});
    BodyRig& rig = body.Add<BodyRig>();
    rig.Gaze.neck = body.AddChild("Neck");
    rig.Gaze.target = Node::Create("Target");
    // The body faces yaw 90. The first target lies at 45 and is reached. The second lies at 225,
    // which is 135 away, so the neck stops 70 from the body's heading, at 160.
    for (const auto& [target, yaw] : {std::pair{Vec3(1, 0, 1), 45.0f}, {Vec3(-1, 0, -1), 160.0f}}) {
        rig.Gaze.target->SetPosition(target);
        for (int frame = 0; frame < 30; ++frame) {
            // The neck is put back before each frame, as a playing clip would do, so the expected
            // yaw cannot come from turns that add up over the frames.
            rig.Gaze.neck->SetLocalRotation(NoRotation);
            RunFrames(1, Drawing::On);
        }
        EXPECT_NEAR(rig.Gaze.neck->Euler().y, yaw, 0.1f);
    }
}

} // namespace
} // namespace Platform
