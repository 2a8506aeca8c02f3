/*
 * Checks how touches become steering, drifts and boosts, and how the camera follows. Finger()
 * posts a touch and runs the frames, the input controllers pass it on through the ControlHub, and
 * the bike changes its status, which the tests read from the bike itself or from the PlayModel.
 * Settings that a race should begin with are made before StartAtTopSpeed or in its `equip`
 * function, which runs before the bike's Init. The course is an empty plain, so a heading or a
 * speed comes from the input and the tuning alone.
 */
#include "foundation/prefs/SettingPref.h"
#include "platform/core/SceneTree.h"
#include "platform/render/Camera.h"
#include "platform/ui/Pointer.h"
#include "race/bike/BikeBaseConfiguration.h"
#include "race/bike/BikeCameraController.h"
#include "race/bike/BikeStatusController.h"
#include "race/bike/BikeTest.h"
#include "race/bike/InputController.h"
#include "race/bike/UserInputController.h"
#include "support/EventCounter.h"

namespace Tessaro {
namespace {

using enum BikeStatus;
using Steer = UserInputController::SteerInputType;

class BikeRidingTest : public BikeTest {
protected:
    /// The angle between where the bike points and where it goes.
    float Slip() { return AngleBetween(bike->GetNode().Forward(), bike->MyRigidBody().Velocity); }
    static Camera& MainCamera() { return *Use<SceneTree>().FindComponent<Camera>(); }
};

TEST_F(BikeRidingTest, RollsInIgnoringTouchesAndThenRidesStraightUpToTopSpeed) {
    // The counter must exist before the roll-in ends, or it would miss the event.
    const Testing::EventCounter ready(GameEvent::Ready);
    // The bike is assembled by hand because StartRace would already have finished the roll-in that
    // is checked here.
    bike = rig.Assemble("2002");
    bike->Init(10, 90, 0, 50);
    EXPECT_EQ(bike->GetNode().Position().z, -10);
    // This finger is not lifted again. Even so, the bike must not drift once the race has started.
    Finger(TouchPhase::Began);
    RunFor(3);
    EXPECT_EQ(ready.Count(), 1);
    EXPECT_EQ(bike->Status(), IDLE);
    EXPECT_EQ(bike->GetNode().Position(), Vec3(0));

    GameEventManager::TriggerEvent(GameEvent::Start);
    RunFor(8);
    EXPECT_EQ(play.BikeStatus.Value(), MAX);
    EXPECT_NEAR(bike->CurSpeed(), TopSpeed, 0.01f);
    EXPECT_EQ(bike->GetNode().Position().x, 0);
}

TEST_F(BikeRidingTest, EachSteeringTypeTurnsTheWayTheSettingsSay) {
    struct Case {
        Steer type;
        bool flip;
        float heading;
    };
    for (const auto [type, flip, heading] :
         {Case{Steer::SWIPE, true, 21}, {Steer::SWIPE, false, -21}, {Steer::TAP, true, 23}, {Steer::TAP, false, -23}}) {
        // The settings are changed during a pause, and StartRace sends the UIPlay that ends it.
        GameEventManager::TriggerEvent(GameEvent::UIPause);
        SettingPref::SetSteerType(static_cast<int>(type));
        SettingPref::SetFlipControl(flip);
        StartAtTopSpeed();

        // Both types get the same touch: it begins right of the middle and moves further right.
        // With the flip set the bike turns right, without it left.
        Finger(TouchPhase::Began, Middle + Vec2(10, 0));
        Finger(TouchPhase::Moved, Middle + Vec2(190, 0));
        RunFor(0.48);
        Finger(TouchPhase::Ended, Middle + Vec2(190, 0));
        // The second without a finger lets the model come upright again before its lean is
        // checked.
        RunFor(1);

        EXPECT_NEAR(Heading(), heading, 2) << "type " << static_cast<int>(type) << ", flip " << flip;
        EXPECT_NEAR(DeltaAngle(0, bike->ModelGroup->LocalEuler().z), 0, 0.1f);
    }
}

TEST_F(BikeRidingTest, ALongDriftBreaksIntoASlideAndSlowsNoFurtherThanItsFloor) {
    StartAtTopSpeed();
    Finger(TouchPhase::Began);
    Finger(TouchPhase::Moved, Middle - Vec2(200, 0));
    RunFor(1);
    EXPECT_EQ(bike->Status(), DRIFT);
    // In the first phase the bike still goes where it points. The slide begins with DRIFT_PEDAL,
    // where the two directions part.
    EXPECT_LT(Slip(), 2);
    EXPECT_GT(DeltaAngle(0, bike->ModelGroup->LocalEuler().z), 20) << "leans into a left turn";

    ASSERT_TRUE(RunUntilStatus(DRIFT_PEDAL));
    EXPECT_NEAR(Heading(), -Bike::BikeBaseConfiguration::Instance().BaseDriftAngle, 3);
    // Half a minute is long enough for the speed to settle at its floor, 0.68 * 25 = 17 m/s.
    for (int second = 0; second < 30; ++second) {
        RunFor(1);
        ASSERT_EQ(bike->Status(), DRIFT_PEDAL);
        ASSERT_GT(Slip(), 20);
    }
    // The PlayModel shows the slide as DRIFT, and the change from drift to slide does not count as
    // a second drift.
    EXPECT_EQ(play.BikeStatus.Value(), DRIFT);
    EXPECT_EQ(MissionManager::Instance()->DriftCount.Value(), 1);
    EXPECT_NEAR(bike->CurSpeed(), 0.68f * TopSpeed, 0.03f * TopSpeed);

    Finger(TouchPhase::Ended);
    RunFor(1);
    EXPECT_LT(Slip(), 0.1f);
    EXPECT_EQ(play.ContinuousDriftTime.Value(), 0);
}

TEST_F(BikeRidingTest, DriftingChargesTheBoosterAndAFlickSpendsIt) {
    StartAtTopSpeed([](BikeController& bike) { bike.BuffBoosterRatio = 1.1f; });
    // The request comes while the booster is empty and must not be kept for later, when the drift
    // has charged it.
    rig.controlHub->SetIsTurnOnBooster(true);
    RunFor(0.1);
    Finger(TouchPhase::Began);
    RunFor(1);
    EXPECT_EQ(bike->Status(), DRIFT) << "a request with an empty booster is lost";
    // One second of drifting charges 0.7 s, times the ratio of 1.1. Six seconds would make 4.62,
    // but the charge stops at 3.85, which is 3.5 * 1.1.
    EXPECT_NEAR(play.BoostTimer.Value(), 0.77f, 0.03f);
    RunFor(5);
    EXPECT_FLOAT_EQ(play.BoostTimer.Value(), 3.85f);

    Finger(TouchPhase::Moved, Middle + Vec2(0, 200));
    RunFor(2);
    EXPECT_TRUE(play.IsBoosterOn);
    // The timer shows what is left as a negative number while the booster is being spent: 3.85 - 2
    // = 1.85.
    EXPECT_NEAR(play.BoostTimer.Value(), -1.85f, 0.05f);
    // The PlayModel holds km/h, so 25 m/s becomes 25 * 1.25 * 3.6 = 112.5.
    EXPECT_NEAR(play.Velocity.Value(), TopSpeed * 1.25f * 3.6f, 0.01f);

    // Four seconds in all are more than the 3.85 in the booster, so it has run dry. The finger is
    // still down, but no drift may follow.
    RunFor(2);
    EXPECT_EQ(bike->Status(), MAX) << "the finger that flicked no longer counts";
    EXPECT_FALSE(play.IsBoosterOn);
    EXPECT_EQ(play.BoostTimer.Value(), 0);
}

TEST_F(BikeRidingTest, ANewTouchSteersABoostWithoutEndingIt) {
    StartAtTopSpeed();
    ChargeAndBoost(3);
    Finger(TouchPhase::Began);
    Finger(TouchPhase::Moved, Middle + Vec2(180, 0));
    // The same drag and time as in the swipe test, so the turn has to come out the same in a
    // boost.
    RunFor(0.48);

    EXPECT_EQ(bike->Status(), BOOST);
    EXPECT_NEAR(Heading(), 21, 2);
}

TEST_F(BikeRidingTest, TheAfterDriftRuleBoostsForAsLongAsTheDriftLasted) {
    // The rule is a component on the bike and is added before Init.
    StartAtTopSpeed([](BikeController& bike) { bike.GetNode().Add<Bike::BikeStatusControllerOfBoosterAfterDrift>(); });
    Finger(TouchPhase::Began);
    RunFor(1.5);
    // Under this rule the booster stays empty while the finger is down, and the boost begins when
    // it is lifted.
    EXPECT_EQ(bike->BoostTimer, 0);
    Finger(TouchPhase::Ended);

    ASSERT_TRUE(RunUntilStatus(MAX));
    EXPECT_NEAR(bike->BoostAccumTime, 1.5f, 0.06f);
}

TEST_F(BikeRidingTest, AFingerLiftedDuringAPauseDoesNotGoOnDrifting) {
    StartAtTopSpeed();
    Finger(TouchPhase::Began);
    RunFor(0.2);
    GameEventManager::TriggerEvent(GameEvent::UIPause);
    // The touch ends while the race is paused, so the bike has to find out after the pause that no
    // finger is left.
    Finger(TouchPhase::Ended);
    GameEventManager::TriggerEvent(GameEvent::UIPlay);
    RunFor(1);

    EXPECT_EQ(bike->Status(), MAX);
}

TEST_F(BikeRidingTest, ThePullDownBoosterIgnoresAnUpwardFlick) {
    rig.controlHub->GetNode().Require<UserInputController>().BoosterType = UserInputController::BoosterInputType::DOWN;
    StartAtTopSpeed();
    // The upward flick does nothing, but the second of holding has charged the booster. The
    // downward flick below relies on that charge, as it comes without any holding.
    ChargeAndBoost(1);
    EXPECT_NE(bike->Status(), BOOST);

    Finger(TouchPhase::Began);
    Finger(TouchPhase::Moved, Middle - Vec2(0, 160));
    EXPECT_TRUE(RunUntilStatus(BOOST, 0.1));
}

TEST_F(BikeRidingTest, TheTutorialsDragEventsSteerExceptAfterACollision) {
    ControlHub& hub = *rig.controlHub;
    hub.GetNode().Add<Transfrom::InputController>()._sensitiveRatioCurve = Curve::Constant(1);
    // Gives the new component its first frames before events are sent to it.
    RunFrames();
    const auto dragTo = [](float x) {
        GameEventManager::TriggerEvent(GameEvent::Drag, PointerEvent{.position = {x, 0}});
    };

    dragTo(300);
    // Going 75 to the right gives a ratio of -0.2, so its sign is the opposite of the drag's.
    dragTo(375);
    EXPECT_TRUE(hub.IsTouched);
    EXPECT_FLOAT_EQ(hub.TurnRatio, -0.2f);

    Hub().BikeCollision.Set(ModelManager::BikeStatus::Collision);
    // After a collision a drag lets go of the touch instead of steering. The same drag works again
    // after Restore.
    dragTo(450);
    EXPECT_FALSE(hub.IsTouched);
    Hub().BikeCollision.Set(ModelManager::BikeStatus::Restore);
    dragTo(450);
    EXPECT_TRUE(hub.IsTouched);
    GameEventManager::TriggerEvent(GameEvent::EndDrag);
    EXPECT_FALSE(hub.IsTouched);
}

TEST_F(BikeRidingTest, TheOlderTuningTakesOverAtOnce) {
    StartAtTopSpeed();
    // The switch comes while the bike is riding, so the new values must reach a race that has
    // already begun.
    Bike::BikeBaseConfiguration::SetBikeConfig(false);
    Finger(TouchPhase::Began);
    Finger(TouchPhase::Moved, Middle + Vec2(200, 0));

    ASSERT_TRUE(RunUntilStatus(DRIFT_PEDAL));
    EXPECT_NEAR(Heading(), 30, 3);
    // The older tuning replaces the component instead of adding a second one.
    EXPECT_EQ(Use<SceneTree>().FindComponents<Bike::BikeBaseConfiguration>().size(), 1u);
}

TEST_F(BikeRidingTest, BikeAndCameraAdvanceEvenlyAtSixtyFramesAndTheRiderIsAQuarterTall) {
    /// Where the bike is drawn in each frame, which falls between two of its steps.
    struct DrawnPlace : Component {
        void OnLateFrame() override { z.push_back(GetNode().Position().z); }
        std::vector<float> z;
    };
    StartAtTopSpeed();
    // Gives the camera time to settle, as it would otherwise still be catching up with the bike.
    RunFor(5);
    const DrawnPlace& drawn = bike->GetNode().Add<DrawnPlace>();
    const Node& camera = MainCamera().GetNode();
    for (int frame = 0; frame < 12; ++frame) {
        const float before = camera.Position().z;
        RunFrames();
        // One frame at 25 m/s is 25 / 60, about 0.417 m.
        EXPECT_NEAR(camera.Position().z - before, TopSpeed / 60, 0.002f);
    }
    for (std::size_t frame = 1; frame < drawn.z.size(); ++frame) {
        EXPECT_NEAR(drawn.z[frame] - drawn.z[frame - 1], TopSpeed / 60, 0.002f) << frame;
    }

    const Vec3 ground = bike->GetNode().Position();
    // Projects the ground and a point 1.7 m above it, and compares their distance with the height
    // of the screen.
    const float pixels = MainCamera().WorldToScreen(ground + Up * 1.7f).y - MainCamera().WorldToScreen(ground).y;
    EXPECT_NEAR(pixels / Use<Screen>().Size().y, 0.25f, 0.05f);
}

TEST_F(BikeRidingTest, TheCameraPullsBackInABoostCirclesAWinnerAndReturnsForTheNextRace) {
    const auto fromBike = [&] { return MainCamera().GetNode().Position() - bike->GetNode().Position(); };
    StartAtTopSpeed();
    const Vec3 cruising = fromBike();
    ChargeAndBoost(3);
    RunFor(1.5);
    // The bike rides along positive z and ChargeAndBoost does not steer, so a smaller z means that
    // the camera is further back.
    EXPECT_LT(fromBike().z, cruising.z - 0.5f);

    bike->CheatSuccess();
    RunFor(4);
    EXPECT_GT(fromBike().z, 0) << "has come round to the front";

    // Leaving the finished race behind lets the camera give up its circling before the next one
    // starts.
    Hub().PlayStatus.Set(ModelManager::GameStatus::None);
    StartAtTopSpeed();
    EXPECT_LT(glm::distance(fromBike(), cruising), 0.6f);
}

} // namespace
} // namespace Tessaro
