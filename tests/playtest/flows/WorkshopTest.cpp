/*
 * Drives the workshop's tool scenes through their controls and checks what they show, build and
 * log. The first fixture quiets the log and finds live objects in the scene tree; the tests mostly
 * tap controls by name and then wait for a condition. The second fixture adds the prototype rides:
 * Begin opens a scene and stores the bicycle, Steer keeps one finger down across calls, and LetGo
 * lifts it. FollowRoadUntil combines these into a simple pilot that steers from marker to marker.
 */
#include "foundation/audio/TestPlayers.h"
#include "foundation/prefs/SettingPref.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneTree.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Toggle.h"
#include "playtest/driver/RewardSteps.h"
#include "playtest/driver/WorkshopSteps.h"
#include "playtest/flows/FlowTest.h"
#include "playtest/pilot/Ride.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeBaseConfiguration.h"
#include "race/bike/BikeStatusController.h"
#include "race/bike/UserInputController.h"
#include "race/course/BlockController.h"
#include "race/course/RoadInfo.h"
#include "tools/authoring/MapMaker.h"
#include "tools/authoring/Road.h"
#include "tools/debug/DebugComponents.h"
#include "tools/prototype/DriftBicycle.h"
#include "tools/prototype/RideCompanions.h"
#include "tools/tracks/RoadPolisher.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::FloatNear;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Lt;
using testing::MatchesRegex;
using testing::SizeIs;
using GameStatus = ModelManager::GameStatus;
using Constants::CollideType;

class WorkshopTest : public FlowTest {
protected:
    // The tools write warnings as they go, the prototype in every frame.
    WorkshopTest() { Log::SetPrintLevel(LogLevel::Error); }

    template <class T>
    static T& The() {
        return *Ref<T>(Use<SceneTree>().FindComponent<T>());
    }
    static Node& Named(std::string_view name) { return *Ref<Node>(Use<SceneTree>().Find(name)); }

    // Counts the node itself as well as its whole subtree, matches inside matches included: a node
    // named X with two children named X gives 3. A doubled building therefore shows up wherever it
    // hangs.
    static int CountNamed(const Node& node, std::string_view name) {
        int count = node.Name() == name;
        for (const Node* child : node.Children())
            count += CountNamed(*child, name);
        return count;
    }

    void TapEach(std::initializer_list<const char*> names) {
        for (const char* name : names)
            game.Tap(name);
    }
};

TEST_F(WorkshopTest, EverySceneOpensFromTheListAndTheBackKeyReturns) {
    OpenWorkshop(game);
    for (const Workshop::Entry& entry : Workshop::Entries()) {
        SCOPED_TRACE(entry.name);
        game.Tap(entry.name);
        game.UntilGone("SceneList");
        game.Wait(2);
        game.Frame(Drawing::On);
        EXPECT_THAT(game.Overflows(), IsEmpty());
        game.Back();
        game.UntilVisible("SceneList");
        // Taking the errors inside the loop ties them to the entry named in the trace.
        EXPECT_THAT(errors.Take(), IsEmpty());
    }
}

TEST_F(WorkshopTest, ATrackIsLaidByTouchBakedAndRiddenToItsFinish) {
    OpenWorkshop(game, "track-maker");
    TapEach({"straight5", "right15x30", "left15x30"});
    EXPECT_EQ(game.TextOf("Count"), "BLOCKS 7 (165)");
    game.Tap("Undo");
    EXPECT_EQ(game.TextOf("Count"), "BLOCKS 7 (165)");
    TapEach({"right30x40", "straight5", "Tail"});
    EXPECT_EQ(game.TextOf("Count"), "BLOCKS 10 (240)");
    // Noted before the bake, so that the tenth baked block, Child(9), can be compared with the
    // place the maker gave it.
    const Vec3 lastEntry = The<Tools::MapMaker>().SpawnedBlock().back()->Position();

    game.Tap("Bake");
    game.Until("the bike", PlayersBike);
    const RoadInfo& baked = The<RoadInfo>();
    EXPECT_EQ(baked.TotalLength, 240);
    EXPECT_EQ(baked.CurveLength, 70);
    EXPECT_LT(glm::distance(baked.GetNode().Child(9).Position(), lastEntry), 0.05f);
    Ride(game);
    EXPECT_EQ(Play().Distance.Value(), 240);
    game.Wait(3);

    game.Back();
    game.Tap("track-maker");
    game.Tap("straight10");
    // The maker must still hold the track after the ride: 10 blocks with a length of 240, plus the
    // new straight10, give 11 and 250.
    EXPECT_EQ(game.TextOf("Count"), "BLOCKS 11 (250)");
}

TEST_F(WorkshopTest, ATrackThatRunsIntoItselfIsRefusedWithTheReason) {
    OpenWorkshop(game, "track-maker");
    // Twelve pieces, from 0 to 330 in steps of 30 degrees, turn the track through a full circle
    // and back onto itself.
    for (int turn = 0; turn < 360; turn += 30)
        game.Tap("right30x40");
    game.Tap("Bake");
    game.Until("the refusal", [&] { return game.Shows("too near its own"); });
    game.Back();
    EXPECT_FALSE(game.IsVisible("SceneList"));
}

TEST_F(WorkshopTest, ThePlaceholdersFailAloud) {
    OpenWorkshop(game);
    Node& node = Node::Create("Placeholders");
    node.Add<Tools::Road>();
    EXPECT_THROW(GameEventManager::TriggerEvent(GameEvent::CreateMap), Tools::NotImplemented);
    node.Add<Bike::BicycleDriver>();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("not implemented")));
}

TEST_F(WorkshopTest, ShowingBuildingsTwiceDoesNotDoubleThemOnStrippedOrWholeBlocks) {
    OpenWorkshop(game, "track-maker");
    Node& track = Named("Track");
    Tools::RoadPolisher::PolishRoadMap(track, RoadInfo::DefaultCheckPointDistance, true);
    TapEach({"straight30", "Buildings", "straight20"});
    // Asks for the buildings a second time, after straight20 has joined the track. The counts
    // below would be higher if a block that already had buildings got them again.
    The<Tools::MapMaker>().ShowBuildings();
    EXPECT_EQ(CountNamed(track, "Scenery"), 6);
    EXPECT_EQ(CountNamed(track, "straight25-c"), 4);

    game.Tap("Buildings");
    EXPECT_EQ(CountNamed(track, "Scenery") + CountNamed(track, "straight25-c"), 0);
}

TEST_F(WorkshopTest, TheBuildingSetterGivesEachBlockItsOwnBuildingAndMarksTheSignals) {
    OpenWorkshop(game, "building-setter");
    game.Tap("Dress");
    game.Wait(1);
    EXPECT_EQ(errors.Excuse("track finished : Sample"), 1);
    // The first block's tint serves as the reference, which works only while that block is not a
    // straight5: compared with itself it can never differ.
    const Color plain = Named("Sample").Child(0).Find("Driveway")->Require<MeshRenderer>().material.tint;
    for (const Node* block : Named("Sample").Children()) {
        EXPECT_EQ(CountNamed(*block, block->Name() + "_building"), 1);
        EXPECT_EQ(block->Find("Driveway")->Require<MeshRenderer>().material.tint != plain,
                  block->Name() == "straight5");
    }

    // Renaming the third block leaves the setter without a building for it; the second run must
    // report that one name and nothing else.
    Named("Sample").Child(2).SetName("unknown");
    game.Tap("Dress");
    game.Wait(1);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no building for unknown")));
}

TEST_F(WorkshopTest, TheDebugPanelShowsTheSteeringSwitchesTheTuningAndFinishesTheRace) {
    SettingPref::SetSteerType(static_cast<int>(UserInputController::SteerInputType::TAP));
    SettingPref::SetFlipControl(true);
    OpenWorkshop(game, "debug-race");
    game.Until("the start", [] { return Hub().PlayStatus.Value() == GameStatus::Running; });
    game.Finger(TouchPhase::Began, game.At(0.8f, 0.4f));
    game.Wait(0.2);
    // Read while the finger is still down. The pattern wants a minus sign and two decimals, so
    // "TURN : -0.35" passes and "TURN : 0.35" does not.
    EXPECT_THAT(game.TextOf("Turn"), MatchesRegex("TURN : -[01]\\.[0-9][0-9]"));
    game.Finger(TouchPhase::Ended, game.At(0.8f, 0.4f));

    TapEach({"OpenDebug", "Tuning/Tab0"});
    EXPECT_EQ(Bike::BikeBaseConfiguration::Instance().GetNode().Name(), "V0_7_0");
    game.Wait(1);
    game.Tap("Tuning/Tab1");
    EXPECT_EQ(Bike::BikeBaseConfiguration::Instance().GetNode().Name(), "V0_8_0");
    game.Tap("BoostMode");
    EXPECT_TRUE(Bike::AbsBikeStatusController::IsBoostModeCheat);
    game.Wait(1);
    game.Tap("DebugPanel/Row/Row/Finish");
    game.Until("the finish", [] { return Hub().PlayStatus.Value() == GameStatus::Success; });
    EXPECT_EQ(Hub().PlayModel.Star.Value(), 3) << "the debug finish awards every star";
    game.Wait(3);
    game.Back();
    game.UntilVisible("SceneList");
    EXPECT_EQ(Hub().PlayStatus.Value(), GameStatus::None);
    EXPECT_FALSE(Bike::AbsBikeStatusController::IsBoostModeCheat) << "the switch ends with its race";
}

TEST_F(WorkshopTest, TheTestBenchSpinsItsWheelRightRoundAndPlaysItsSounds) {
    OpenWorkshop(game, "test-components");
    const Node& wheel = Named("WheelStand").Child(0);
    const Vec3 top = wheel.Up();
    game.Wait(1);
    // Half a turn is the largest angle two directions can form, so a wheel that stands still
    // fails, and so does one that has come full circle.
    EXPECT_NEAR(AngleBetween(top, wheel.Up()), 180, 5);

    TapEach({"Benches/Tab1", "NextTune", "NextTune", "CHECKPOINT"});
    EXPECT_EQ(game.TextOf("Playing"), "AUDIO-1");
    EXPECT_TRUE(The<BaseAudioPlayer>()._ordinaryPlayer->IsPlaying());

    game.Tap("Benches/Tab2");
    game.UntilVisible("Late", 3);
    game.UntilGone("Fleeting", 11);
}

TEST_F(WorkshopTest, TheNormalsAreThoseOfThePlainMeshOrElseOfTheSkin) {
    const auto meshOf = [](int vertices) { return Mesh::Create({.vertices = std::vector<Vertex>(vertices)}); };
    OpenWorkshop(game);
    Node& figure = Node::Create("Figure");
    Node& bone = figure.AddChild("Bone");
    figure.Add<Tools::NormalViewer>().IsSelected = true;
    const auto drawn = [&] {
        game.Frame();
        return Use<Renderer>().debugLines.Count();
    };
    EXPECT_EQ(drawn(), 0u);
    figure.Add<MeshRenderer>(meshOf(3)).BindBones({bone});
    EXPECT_EQ(drawn(), 3u);
    // The renderer without a mesh must be passed over. The next one has a mesh and no bones, and
    // it takes the place of the skin: 6 lines, one per vertex, and not 3 + 6 = 9.
    figure.Add<MeshRenderer>();
    figure.Add<MeshRenderer>(meshOf(6));
    EXPECT_EQ(drawn(), 6u);
}

TEST_F(WorkshopTest, TheSparePartsAnswerTheirControls) {
    SettingPref::SetFlipControl(true);
    OpenWorkshop(game, "spare-parts");
    EXPECT_TRUE(Named("Flip").Require<Toggle>().IsOn());

    const Node& fork = Named("Fork");
    const Vec3 straight = fork.Up();
    TapEach({"Lever/Tab2", "OtherBike", "CloseHint"});
    game.Wait(1);
    EXPECT_NEAR(AngleBetween(straight, fork.Up()), 30, 0.5);
    EXPECT_TRUE(Named("BikeStand").Find("SecondBike")->IsActive());
    EXPECT_FALSE(game.IsVisible("DroneHint"));

    game.Tap(Vec2(The<Camera>().WorldToScreen(Named("Drone").Position())));
    CloseBox(game);
}

class PrototypeTest : public WorkshopTest {
protected:
    // Stores both settings before the scene opens, and fetches the bicycle only after the tap on
    // Begin. Body, and the helpers that use it, go through that reference, so a test calls this
    // first.
    void Begin(const std::string& scene) {
        SettingPref::SetSteerType(static_cast<int>(UserInputController::SteerInputType::SWIPE));
        SettingPref::SetFlipControl(true);
        OpenWorkshop(game, scene);
        game.Tap("Begin");
        bicycle = The<Bike::DriftBicycle>();
    }

    Node& Body() { return bicycle->GetNode(); }
    Vec3 Travel() { return Body().Require<RigidBody>().Velocity; }
    static ModelManager::BikeStatus Status() { return Hub().BikeCollision.Value(); }

    /// Holds the finger this many screen widths to the right of where it went down.
    void Steer(float drag) {
        // Only the first call puts the finger down, and the frame after it lets the game see the
        // touch before it moves. Later calls move the same finger, measured from the middle of the
        // screen: a drag of 0.45 puts it at 0.95.
        if (!std::exchange(_isTouching, true)) {
            game.Finger(TouchPhase::Began, game.At(0.5f, 0.3f));
            game.Frame();
        }
        game.Finger(TouchPhase::Moved, game.At(0.5f + drag, 0.3f));
    }

    // Clearing the flag makes the next Steer begin a new touch, and the extra frame lets the game
    // see the release before the test goes on.
    void LetGo() {
        game.Finger(TouchPhase::Ended, game.At(0.5f, 0.3f));
        _isTouching = false;
        game.Frame();
    }

    /// Steers toward the nearest distance marker that is at least 12 m ahead.
    void FollowRoadUntil(const std::function<bool()>& done) {
        game.Until(
            "the end of the ride",
            [&] {
                // With no marker to aim at, this far point straight ahead gives an angle of 0 and
                // keeps the steering centred.
                Vec3 aim = Body().Forward() * 1000.0f;
                for (const BlockController* block : Use<SceneTree>().FindComponents<BlockController>()) {
                    for (const Node* marker : block->DistanceCheckers->Children()) {
                        const Vec3 way = marker->Position() - Body().Position();
                        // The 12 is measured along the bike's forward direction, which also rules
                        // out markers behind it; among the rest the shortest straight distance
                        // wins.
                        if (glm::dot(way, Body().Forward()) > 12 && glm::length(way) < glm::length(aim)) aim = way;
                    }
                }
                // Turns the angle into a drag: 10 degrees give 0.2, and from 22.5 on the clamp
                // holds it at 0.45, which keeps the finger between 0.05 and 0.95 of the screen
                // width.
                Steer(std::clamp(SignedAngle(Body().Forward(), aim, Up) / 50, -0.45f, 0.45f));
                return done();
            },
            60);
        LetGo();
    }

    // Leaves the finger down, so the steering goes on through the hit until the caller lets go.
    void DriftIntoTheWall(float drag) {
        game.Until("top speed", [] { return Play().Velocity.Value() == 18; });
        Steer(drag);
        game.Until("the wall", [] { return Status() == ModelManager::BikeStatus::Collision; });
        game.Frame();
    }

    Ref<Bike::DriftBicycle> bicycle;

private:
    bool _isTouching = false;
};

TEST_F(PrototypeTest, ItRidesTheTestTrackToTheFinishAndScores) {
    Begin("prototype-track");
    // Any end of the race stops the pilot, a failure too, so that the next line reports the
    // outcome and not a timeout.
    FollowRoadUntil([] { return Hub().PlayStatus.Value() != GameStatus::Running; });
    EXPECT_EQ(Hub().PlayStatus.Value(), GameStatus::Success);
    EXPECT_EQ(Play().CollideTimes.Value(), 0);
    EXPECT_GT(Play().CollectedGold.Value(), 5);
    // 300 m, less the 10 up to the first marker, which does not count.
    EXPECT_NEAR(Play().Distance.Value(), 290, 2.5);
    // The result of this first call is dropped: the second must again hold two hits, not four
    // gathered from both.
    bicycle->GetGroundHits();
    EXPECT_THAT(bicycle->GetGroundHits(), AllOf(SizeIs(2), Each(Field(&Vec3::y, FloatNear(0, 0.01f)))))
        << "a second call";

    game.Wait(6);
    TapEach({"Again", "Begin"});
    EXPECT_EQ(Play().CollectedGold.Value(), 0);
}

TEST_F(PrototypeTest, TheStreamerKeepsFourPiecesJoinedUnderARideAndTheBoosterPassesTopSpeed) {
    Begin("prototype");
    game.Wait(1.5);
    game.Drag(game.At(0.5f, 0.3f), game.At(0.5f, 0.6f), 0.1);
    // More than 21 lies beyond the top speed of 18 that the other rides wait for, so this needs
    // the boost. Riding on past 500 then gives it time to wear off.
    FollowRoadUntil([] { return Play().Velocity.Value() > 21; });
    FollowRoadUntil([] { return Play().Distance.Value() > 500; });
    EXPECT_LE(Play().Velocity.Value(), 18);

    const std::vector<Node*> pieces = Named("MapManagerLegacy").Children();
    ASSERT_EQ(pieces.size(), 4u);
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        // Each piece's left exit point must meet the next one's right entry point, which also
        // requires the children to stand in riding order.
        EXPECT_LT(glm::distance(pieces[i - 1]->Find("Out/Left")->Position(), pieces[i]->Find("In/Right")->Position()),
                  0.01f);
    }
}

TEST_F(PrototypeTest, AFrontHitOutOfADriftStopsItAndItTurnsBackOntoTheRoad) {
    Begin("prototype-track");
    DriftIntoTheWall(0.45f);
    const Vec3 wall = Body().Position();
    // Health starts at 100 and a front hit takes about the speed itself: the full 18 would leave
    // 82, while a hit at 15, after the drift has slowed the bike, leaves 85.
    EXPECT_THAT(Play().CurrentHp.Value(), AllOf(Gt(82), Lt(88))) << "the speed at the hit, less the drift's loss";
    EXPECT_GT(Body().Euler().y, 30);
    // The finger still steers during these two seconds, and the bike must stay where it hit.
    game.Wait(2);
    EXPECT_LT(glm::distance(Body().Position(), wall), 0.5f);

    LetGo();
    game.Until("the recovery", [] { return Status() == ModelManager::BikeStatus::Restore; });
    FollowRoadUntil([] { return Play().Distance.Value() > 120; });
    EXPECT_EQ(Play().CollideTimes.Value(), 1);
}

TEST_F(PrototypeTest, ItSlidesInADriftAndASideHitCostsHalfTheSpeedInHealth) {
    Begin("prototype-track");
    game.Until("top speed", [] { return Play().Velocity.Value() == 18; });
    Steer(-0.45f);
    game.Wait(0.25);
    EXPECT_GT(SignedAngle(Body().Forward(), Travel(), Up), 8) << "the travel direction lags to the right";
    EXPECT_LT(Play().Velocity.Value(), 18);
    LetGo();

    game.Until("the wall", [] { return Status() == ModelManager::BikeStatus::Collision; });
    game.Wait(0.1);
    // Half of 18 is 9, so 100 falls to 91. The speed checked next is cut to the same share: 18 *
    // 0.91 = 16.38.
    EXPECT_EQ(Play().CurrentHp.Value(), 91);
    EXPECT_NEAR(Play().Velocity.Value(), 18 * 0.91f, 0.01f);
    game.Until(
        "the recovery", [] { return Status() == ModelManager::BikeStatus::Restore; }, 1.1);
}

TEST_F(PrototypeTest, DeathEndsTheRideIgnoresLaterHitsAndLeavesNothingToARestart) {
    Begin("prototype-track");
    game.Until("top speed", [] { return Play().Velocity.Value() == 18; });
    // These direct hits wear the health down without counting as collisions, so CollideTimes
    // stands at 1 after the wall. If each takes the speed of 18, five leave 100 - 90 = 10 for the
    // wall to finish.
    for (int hit = 0; hit < 5; ++hit)
        bicycle->ChangeHealth(CollideType::Front);
    Steer(0.45f);
    game.UntilVisible("Again");
    EXPECT_EQ(Status(), ModelManager::BikeStatus::Die);
    const int health = Play().CurrentHp.Value();

    Body().Require<RigidBody>().Velocity = -Right * 20.0f;
    game.Wait(1);
    EXPECT_EQ(Play().CollideTimes.Value(), 1);
    EXPECT_EQ(Play().CurrentHp.Value(), health);

    Body().SetLocalPose({Forward * 20.0f});
    GameEventManager::TriggerEvent(GameEvent::Start);
    game.Wait(0.2);
    EXPECT_GT(Play().Velocity.Value(), 10) << "the fatal hit's halt must not run now";
}

} // namespace
} // namespace Playtest
