/*
 * Steers a camera by virtual shots and checks cuts, blends, following, aiming and shaking. The
 * fixture puts the camera and its director on one node, so the tests add shots, run frames and
 * read that node's pose. Shots compete by priority, and among equals the newer one wins.
 */
#include "platform/render/CameraDirector.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

class CameraDirectorTest : public Testing::EngineTest {
protected:
    CameraDirectorTest() {
        engine.Add<Screen>(100, 200);
        engine.Add<Renderer>();
        eye.Add<Camera>();
        eye.Add<CameraDirector>();
    }

    static VirtualCamera& AddShot(Vec3 position) {
        Node& node = Node::Create("shot");
        node.SetPosition(position);
        return node.Add<VirtualCamera>();
    }

    Node& eye = Node::Create("eye");
};

TEST_F(CameraDirectorTest, CutsToTheFirstShotThenBlendsWithoutAJumpEvenWhenInterrupted) {
    AddShot({10, 0, 0});
    RunFrames();
    EXPECT_EQ(eye.Position().x, 10);

    VirtualCamera& second = AddShot({20, 0, 0});
    RunFor(0.5);
    EXPECT_NEAR(eye.Position().x, 15, 0.5);

    // Interrupts the blend halfway; the way back has to start from 15, where the eye is, and takes
    // a second.
    second.GetNode().Destroy();
    RunFrames(2);
    EXPECT_NEAR(eye.Position().x, 15, 0.5);
    RunFor(1);
    EXPECT_EQ(eye.Position().x, 10);
}

TEST_F(CameraDirectorTest, HighestPriorityFollowsOrbitsAndAims) {
    Node& target = Node::Create("target");
    target.SetWorldPose({{5, 0, 5}, AngleAxis(90, Up)});
    VirtualCamera& orbit = AddShot(Vec3(0));
    orbit.priority = 1;
    orbit.follow = orbit.lookAt = target;
    orbit.followOffset = {0, 2, -3};
    orbit.orbitSpeed = 90;
    AddShot({99, 0, 0});
    RunFor(1);

    // The target faces right, which puts the offset of -3 at x = 2; a second of orbiting at 90
    // degrees adds a quarter turn and moves it to z = 5 + 3.
    EXPECT_LT(glm::distance(eye.Position(), {5, 2, 8}), 0.01f);
    const Camera& camera = eye.Require<Camera>();
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(target.Position())), {50, 100}), 0.01f);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(camera.WorldToScreen({4, 1, 2})), {4, 1, 2}), 0.001f);
}

TEST_F(CameraDirectorTest, ImpulseWithinReachShakesAcrossTheViewAndDiesAway) {
    AddShot(Vec3(0));
    const auto& source = Node::Create("source").Add<ImpulseSource>();
    source.Emit({500, 0, 0}, {0, 0, 2});
    RunFrames();
    EXPECT_EQ(eye.Position(), Vec3(0));

    source.Emit({5, 0, 0}, {0, 0, 2});
    RunFrames();
    // The push was along the view, yet the shake has to show across it, in x and y.
    EXPECT_GT(glm::length(Vec2(eye.Position())), 0.03f);
    RunFor(source.seconds);
    EXPECT_EQ(eye.WorldPose(), Pose());
}

} // namespace
} // namespace Platform
