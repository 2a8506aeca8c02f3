/*
 * Checks rival riders on a real road, the effects of touching a coin or a box, and an arch that
 * turns translucent near a raised camera. The rivals come from the EnemyManager that the course
 * creates with its level, and they move as frames run, without the ball. Only the test of those
 * left behind rides the ball, because that is what makes the course manage its blocks. Collisions
 * and touches are raised by hand, so their length and moment are exact.
 */
#include "race/course/CourseTest.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "race/course/BuildingChecker.h"
#include "race/course/CoinController.h"
#include "race/course/EnemyController.h"
#include "race/course/EnemyManager.h"
#include "race/course/RainbowBoxController.h"
#include "scenes/race/ItemTemplates.h"

using namespace Testing;
using testing::AllOf, testing::Ge, testing::Le, testing::SizeIs;

namespace {

class Rivals : public CourseTest {
protected:
    Rivals() {
        BuildRoad("ROAD0313");
        // The manager exists only once the level is built, so it is fetched after BuildRoad.
        manager = course->EnemyManager;
    }

    static float SpeedOf(const EnemyController& rival) { return rival.GetNode().Require<RigidBody>().Speed(); }

    Ref<EnemyManager> manager;
};

TEST_F(Rivals, StartingFromOnePointTheyFanOutIntoTheirLanesAndWaitWhereTheRoadEnds) {
    // Init clears the rivals of the previous trial and restarts their numbering, which is why the
    // first one is still "enemy-0" after twelve trials.
    for (int trial = 0; trial < 12; ++trial) {
        manager->Init();
        manager->Spawn(*course, 0, 0);
        RunFor(4);
        for (const auto& rival : manager->Enemies()) {
            EXPECT_FALSE(rival->IsStopped());
            EXPECT_GT(rival->GetNode().Position().z, 25);
            EXPECT_THAT(rival->GetNode().Position().x,
                        AllOf(Ge(rival->LimitLeftSide - 1.1f), Le(rival->LimitRightSide + 1.1f)));
        }
    }
    const Ref<EnemyController> rival = manager->Enemies().front();
    EXPECT_EQ(rival->GetNode().Name(), "enemy-0");
    EXPECT_NEAR(SpeedOf(*rival), rival->MaxSpeed, 0.3f);
    // The ball stays at the start, so no road is added. After 19 s in all, the rival stands at the
    // end of the block with index 4.
    RunFor(15);
    EXPECT_EQ(SpeedOf(*rival), 0);
    EXPECT_NEAR(rival->GetNode().Position().z, course->PathManager->GetDistance(4), 1);
}

TEST_F(Rivals, AFastOneNeverTurnsRoundAtAJoint) {
    EnemyController& rival = manager->CreateEnemy(*course, 0, Vec3(0), -1, 1, 0);
    rival.MaxSpeed = 22;
    while (rival.CurBlockIndex < 5) {
        RunFrames();
        // Forward is a unit vector, so 0.99 allows a turn of about 8 degrees from the road's
        // direction.
        ASSERT_GT(rival.GetNode().Forward().z, 0.99f);
    }
}

TEST_F(Rivals, TheirNumberIsLimitedAndThoseLeftBehindAreRemoved) {
    manager->SpawnRatio = 1;
    // Fractions are not rounded down: a limit of 3.5 admits four rivals, and 0.2 at one time still
    // produces some. Six calls therefore run into the limit.
    manager->MaxEnemyCount = Curve::Constant(3.5f);
    manager->EnemyCountAtOneTime = Curve::Constant(0.2f);
    for (int i = 0; i < 6; ++i) {
        manager->SpawnEnemy(*course, i % 4);
    }
    ASSERT_THAT(manager->Enemies(), SizeIs(4));

    const Ref<EnemyController> fallen = manager->Enemies().front();
    fallen->StopBike(Right, 5);
    RunFor(3);
    EXPECT_LT(SpeedOf(*fallen), 0.1f);
    RideTo(200);
    // A Ref does not keep its target alive and tests false once that has been destroyed.
    EXPECT_FALSE(fallen);
}

TEST_F(Rivals, ABumpChangesLaneAwayFromTheWallAndALongOneEndsInAFall) {
    EnemyController& rival = manager->CreateEnemy(*course, 0, Vec3(0), 0, 3.5f, 2.8f);
    // The second rival starts 60 m ahead and on the other side, so that no real contact disturbs
    // the ones emitted below.
    Collider& other = manager->CreateEnemy(*course, 2, Forward * 60.0f, -3.5f, 0, -2).GetNode().Require<Collider>();
    RigidBody& body = rival.GetNode().Require<RigidBody>();
    const auto touchFor = [&](double seconds) {
        body.CollisionBegan.Emit({rival.GetNode().Require<Collider>(), other});
        RunFor(seconds);
        body.CollisionEnded.Emit(other);
    };
    touchFor(2);
    // The rival starts at 2.8 between the limits 0 and 3.5, nearer the right one, so the bump
    // moves it 0.5 to the left.
    EXPECT_FLOAT_EQ(rival.SpawnPositionRatio, 2.3f);
    EXPECT_FALSE(rival.IsStopped());
    // A contact of 2 s left the rival riding; this one of 3.2 s brings it down.
    touchFor(3.2);
    EXPECT_TRUE(rival.IsStopped());
}

using Pickups = CourseTest;

TEST_F(Pickups, ACoinTurnsUntilItIsTakenAndABoxSwapsItsEffects) {
    Node& coin = Instantiate(Scenes::CoinTemplate());
    RainbowBoxController& box = Instantiate(Scenes::RainbowBoxTemplate()).Require<RainbowBoxController>();
    RunFrames(30);
    EXPECT_FALSE(box.TouchEffect->IsActive());
    coin.Require<CoinController>().Touch();
    box.Touch();
    RunFor(1);

    // The 30 frames before the touch make a quarter turn, 3 degrees each. Turning on during the
    // second after the touch would change the angle.
    EXPECT_NEAR(coin.LocalEuler().y, 90, 0.01f);
    EXPECT_EQ(coin.Child(0).LocalScale(), Vec3(0));
    EXPECT_EQ(box.Box->LocalScale(), Vec3(0));
    EXPECT_TRUE(box.TouchEffect->IsActive());
    EXPECT_FALSE(box.IdleEffect->GetInTree<ParticleSystem>()->emitting);
}

using Buildings = CourseTest;

TEST_F(Buildings, AnArchIsSeeThroughOnlyWhileAHighCameraIsAtIt) {
    BuildRoad("ROAD0101");
    Node& camera = Node::Create("Camera");
    camera.Add<RigidBody>().IsKinematic = true;
    camera.Add<Collider>(SphereShape{1}, Constants::Layer::View, ColliderKind::Trigger);
    camera.Add<BuildingChecker>().HiddenBuildingMaterial = Material::Translucent();
    const Node& arch = *Use<SceneTree>().Find("Arch");

    for (const auto& [height, blending] :
         {std::pair{2.7f, Blending::Opaque}, {7.0f, Blending::Alpha}, {2.7f, Blending::Opaque}}) {
        camera.SetPosition(arch.Position() + Vec3(0, height, 0.3f));
        // Entering and leaving the trigger is noticed while frames run, so the material is read a
        // few frames after the move.
        RunFrames(4);
        EXPECT_EQ(arch.Require<MeshRenderer>().material.blending, blending);
    }
}

} // namespace
