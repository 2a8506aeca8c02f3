/*
 * Builds a playable scene around the prototype bicycle, on either an endless road or a fixed test
 * track. The physics body, DriftBicycle and an animator without visible poses do the riding, while
 * a separate model follows them frame by frame and is what the camera and player see. PrototypeRun
 * starts and ends the ride. It talks to the road and the screen mostly through GameEventManager
 * events and the observables of Hub() and Play(), which are reset before each ride. The screen
 * hands its panels back to the run as it is built, so Begin and End can switch them.
 */
#include "tools/workshop/WorkshopScenes.h"

#include "art/bike/BikeGeometry.h"
#include "art/bike/BikeModel.h"
#include "art/rider/RiderAnimations.h"
#include "art/world/Arches.h"
#include "art/world/WorldNodes.h"
#include "platform/core/EnumName.h"
#include "platform/core/Format.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"
#include "race/Tag.h"
#include "race/bike/BikeAnimationController.h"
#include "race/bike/BikeConstants.h"
#include "race/bike/ControlHub.h"
#include "race/bike/WheelController.h"
#include "race/course/BlockController.h"
#include "scenes/race/BlockTemplates.h"
#include "scenes/race/ItemTemplates.h"
#include "scenes/race/RideRig.h"
#include "scenes/riders/RiderCatalogue.h"
#include "tools/prototype/BicycleConfigure.h"
#include "tools/prototype/DriftBicycle.h"
#include "tools/prototype/MapManagerLegacy.h"
#include "tools/prototype/RideCompanions.h"
#include "tools/workshop/Workshop.h"

namespace Tessaro::Workshop {
namespace {

using namespace Art;
using namespace Art::Kit;
using Bike::DriftBicycle;
using MapConstants::THEME;
using GameStatus = ModelManager::GameStatus;
namespace Layer = Constants::Layer;
namespace Tag = Constants::Tag;

// Decides the theme of the surroundings and which event PrototypeRun raises to get its road.
enum class Course { Endless, TestTrack };

/// The streamer keeps two pieces ahead, which at this length reach into the fog.
constexpr int PieceLength = 50;
/// Far enough in for the camera to stand over the road.
constexpr Vec3 StartPlace{0, 0, 8};

// The road builders and BuildPrototype both ask here, so a course's road and its surroundings
// share one theme.
THEME ThemeOf(Course course) {
    return course == Course::Endless ? THEME::ZEPHYROS : THEME::HUMMINGBIRD;
}

// The road.

BlockKind Piece(int angle) {
    // The angle goes into the name as well as the shape, so Piece(-25) is called "piece-25" and
    // the five kinds of the streamer stay distinct.
    return {Format("piece{0}", angle), {PieceLength, angle}};
}

// Marks one end of a piece with a frame that faces into the piece. Left and Right lie one unit to
// either side in that frame. At the far end, which is turned round, Left is therefore on the right
// of someone riding out.
void AddEnd(Node& piece, const char* name, const Pose& lookingIn) {
    Node& end = piece.AddChild(name);
    end.SetLocalPose(lookingIn);
    end.AddChild("Center");
    end.AddChild("Left").SetLocalPosition(-Right);
    end.AddChild("Right").SetLocalPosition(Right);
}

// Lays five coins along the middle of the road, at 30, 32.5, 35, 37.5 and 40. The gap is exact in
// binary, so the sum reaches 40 without error and the last coin is kept. A gap such as 0.1 could
// lose it. The coins need a piece longer than 40.
void BuildBlock(Node& root, const BlockKind& kind, THEME theme, const Template& coin) {
    constexpr float CoinGap = 2.5f;
    constexpr float FirstCoin = 30;
    constexpr float LastCoin = 40;
    BlockController& block = Scenes::BuildRoadBlock(root, kind);
    block.SetRoadMaterial(theme);
    block.SpawnBuildings(theme);
    root.AddChild("Center").SetLocalPose(kind.shape.At(PieceLength / 2.0f));
    for (float along = FirstCoin; along <= LastCoin; along += CoinGap)
        Instantiate(coin, &root).SetLocalPosition(kind.shape.Point(0, MapConstants::GOLD_Y, along));
}

Template PieceTemplate(const BlockKind& kind, const Template& coin) {
    // It covers the first half only: were two grounds to overlap, the checker could go back and forth between them.
    static constexpr BoxShape Plate{.size = {24, 0.2f, PieceLength / 2}, .center = {0, -0.1f, PieceLength / 4 + 1}};
    // Both captures are copies, because the template is run after this function's reference
    // parameters may have gone.
    return {kind.name, [kind, coin](Node& root) {
                BuildBlock(root, kind, ThemeOf(Course::Endless), coin);
                const Pose exit = kind.shape.ExitFrom({});
                AddEnd(root, "In", {});
                // The half turn makes the exit look back into the piece, as the entrance does.
                AddEnd(root, "Out", {exit.position, exit.rotation * AngleAxis(180, Up)});
                Node& ground = root.AddChild("Ground");
                ground.SetTag(Tag::Ground);
                ground.Add<Collider>(Plate, Layer::Ground);
            }};
}

// Lays nine pieces of 50. The bends of 25, -25, -25 and 25 degrees add up to zero, so the road
// ends with the heading it began with.
void BuildTestTrack(Node& root) {
    constexpr int FinishBlock = 6;
    const Template coin = Scenes::CoinTemplate();
    LayBlocks(root, {Piece(0), Piece(0), Piece(25), Piece(-25), Piece(-25), Piece(25), Piece(0), Piece(0), Piece(0)},
              [&](Node& node, const BlockKind& kind) { BuildBlock(node, kind, ThemeOf(Course::TestTrack), coin); });
    // Block 6 is the first straight piece after the bends. The line stands at its start, which
    // leaves three pieces, 150 units of road, for rolling out. Finding it by index relies on the
    // blocks being the first children of the root, in laying order.
    Node& finish = root.Child(FinishBlock).AddChild("Finish");
    finish.SetTag(Tag::Finish);
    // A trigger spans the road from edge to edge, so that the bicycle can cross the line without
    // being stopped by it.
    finish.Add<Collider>(BoxShape{.size = {2 * RoadShape::HalfWidth, 6, 0.2f}}, Layer::Finish, ColliderKind::Trigger);
    finish.Add<DistantRenderer>([] { return ArchShape(Arch::Finish).ToMesh(); }, RoadShape{});
}

// Both roads are registered whichever course is ridden. PrototypeRun::OnStart chooses between them
// by the event it raises.
Tools::MapManagerLegacy& AddStreamer(Node& root) {
    auto& streamer = root.AddChild("MapManagerLegacy").Add<Tools::MapManagerLegacy>();
    const Template coin = Scenes::CoinTemplate();
    for (const int angle : {0, -15, 15, -25, 25})
        streamer.blocks.push_back(PieceTemplate(Piece(angle), coin));
    streamer.testTrarck = {"TestTrack", BuildTestTrack};
    return streamer;
}

// The bicycle.

/// Speeds come out as metres a second at 60 frames a second.
void AddTuning(Node& root) {
    auto& tuning = root.AddChild(Constants::ObjectName::BicycleConfigure).Add<Bike::BicycleConfigure>();
    tuning.BicycleInfo = {.HorizontalLimit = 30, .HorizontalFrontLimit = 20, .VerticalLimit = 28, .MaxSpeed = 18};
    tuning.HoizontalUnit = 4.5f;
    tuning.SpeedFactor = 60;
    tuning.DriftRatio = 0.88f;
    tuning.AscSpeedFactor = 8;
    tuning.DriftDescSpeedFactor = 0.06f;
}

/// Shows the bicycle with the game's models. They glide between the physics steps and turn evenly, and they take the
/// race's poses for the states of the prototype's animator.
class BicycleLook : public Component {
public:
    // The body that is followed. It is moved by physics and has no visible model of its own.
    Ref<DriftBicycle> bicycle;
    Ref<Node> stem;
    // Kept apart from the model's node so that it can turn more slowly than the model does.
    Ref<Node> cameraTarget;

private:
    void OnFrame() override {
        constexpr float TurnRate = 18;
        constexpr float CameraTurnRate = 5;
        constexpr float CameraAim = 1.6f;
        const Clock& clock = Use<Clock>();
        const Node& body = bicycle->GetNode();
        // Carries the last physics position forward by the part of a step that has passed since.
        // If a step took 0.02 seconds, a bicycle at 18 metres a second would be drawn 0.18 metres
        // ahead half way through it. Without this the model would jump from step to step.
        const Vec3 ahead = body.Require<RigidBody>().Velocity * clock.StepFraction() * Clock::StepSeconds;
        const Vec3 place = body.Position() + ahead;
        // Each frame closes a share of the angle still left: at 60 frames a second 18 / 60, or
        // 0.3, for the model and 5 / 60, about 0.08, for the camera target. The camera therefore
        // swings into a bend after the bicycle. World poses are written as local ones, so both
        // nodes must sit directly under a root that has not been moved.
        GetNode().SetLocalPose({place, Slerp(GetNode().Rotation(), body.Rotation(), TurnRate * clock.Delta())});
        cameraTarget->SetLocalPose(
            {place + Up * CameraAim, Slerp(cameraTarget->Rotation(), body.Rotation(), CameraTurnRate * clock.Delta())});

        // Brings the angle into the range around zero. A lean of -10 degrees may read as 350,
        // which PoseFor would take for a hard turn.
        const float steering = DeltaAngle(0, bicycle->Steering->LocalEuler().z);
        // The prototype steers about z, while the model's stem turns about its own x axis.
        stem->SetLocalEuler(Right * steering);
        Strike(PoseFor(body.Require<Animator>().StateName(), steering));
    }

    // The order of the tests sets the priority. A finished race beats any animator state, and a
    // fall or a hit beats the steering. For example, "MaxSpeed" at 8 degrees gives DRIFT, at 5
    // degrees MAX, and "Start" at 5 degrees gives ACCEL. The strings must match the names in
    // PrototypeStates.
    static BikeStatus PoseFor(std::string_view state, float steering) {
        constexpr float CarvingDegrees = 6;
        if (Hub().PlayStatus.Value() == GameStatus::Success) return BikeStatus::SUCCESS;
        if (state == "Idle") return BikeStatus::IDLE;
        if (state == "Fail") return BikeStatus::FAIL;
        if (state == "Collision") return BikeStatus::CRASH_FRONT;
        if (state == "Damage") return BikeStatus::CRASH_SIDE;
        if (std::abs(steering) > CarvingDegrees) return BikeStatus::DRIFT;
        return state == "MaxSpeed" ? BikeStatus::MAX : BikeStatus::ACCEL;
    }

    // Called each frame, but sets triggers only when the pose changes, so a running animation is
    // not triggered again and again. The exchange stores the new pose and returns the old one for
    // the comparison. The enumerators' names serve as trigger names, so renaming one breaks the
    // link to the controllers.
    void Strike(BikeStatus pose) {
        if (std::exchange(_pose, pose) == pose) return;
        for (Animator* animator : GetNode().GetAllInTree<Animator>())
            animator->SetTrigger(EnumName(pose));
    }

    // PoseFor never returns NONE, so the first frame counts as a change and sets the opening pose.
    BikeStatus _pose = BikeStatus::NONE;
};

// States for the prototype's logic alone. The clips of "Collision" and "Damage" carry just a
// duration, after which the animator goes on to "Start". What the player sees is chosen by
// BicycleLook from the state's name.
AnimatorController PrototypeStates() {
    return AnimatorController({{"Idle"},
                               {"Start"},
                               {"MaxSpeed"},
                               {"Collision", Clip(DriftBicycle::HaltSeconds), "Start"},
                               {"Damage", Clip(DriftBicycle::RecoilSeconds), "Start"},
                               {"Fail"}});
}

// The node is scaled to the wheel's diameter, so the collider's own measures count in wheel
// diameters. Children added here would be scaled as well.
void AddWheel(Node& bicycle, const char* name, Vec3 axle) {
    Node& wheel = bicycle.AddChild(name);
    wheel.SetLocalPosition(axle);
    wheel.SetLocalScale(2 * BikeGeometry::WheelRadius);
    wheel.Add<Collider>(SphereShape{}, ContactLayer{0, 0});
    wheel.Add<WheelController>();
}

// Builds the riding half of the bicycle: body, colliders, wheels, state machine and controller. It
// has no model; AddLookAndCamera supplies that and reads the Steering node and the animator set up
// here.
DriftBicycle& AddBicycle(Node& root, ControlHub& controls) {
    // The nose strikes first from about 25 degrees on; a flatter hit is one on the side.
    constexpr SphereShape Nose{.radius = 0.2f, .center = {0, 0.55f, 0.75f}};
    // Meeting a wall at an angle a, the nose reaches 0.75 sin a + 0.2 towards it and the flanks
    // 0.2 sin a + 0.45. The two are equal where sin a is about 0.45, near 27 degrees. Changing a
    // radius or an offset moves the angle at which a side hit becomes a frontal one.
    constexpr CapsuleShape Flanks{.from = {0, 0.6f, -0.2f}, .to = {0, 0.6f, 0.2f}, .radius = 0.45f};
    Node& node = root.AddChild("Bicycle");
    node.SetLocalPosition(StartPlace);
    RigidBody& body = node.Add<RigidBody>();
    // Contacts may change the body's speed and direction, but they must not tip it over or lift it
    // off the road.
    body.LockRotation = body.LockHeight = true;
    node.AddChild(BikeConstants::FRONT_COLLIDER).Add<Collider>(Nose, Layer::Player);
    node.AddChild(DriftBicycle::RearCollider).Add<Collider>(Flanks, Layer::Player);
    AddWheel(node, "FrontWheel", BikeGeometry::FrontAxle(1));
    AddWheel(node, "RearWheel", BikeGeometry::RearAxle(1));
    node.Add<Animator>(PrototypeStates());
    node.Add<Bike::GroundChecker>();

    auto& bicycle = node.Add<DriftBicycle>();
    // One Steering node is shared: DriftBicycle and BicycleComponent both refer to it, and
    // BicycleLook reads its angle for the visible stem.
    bicycle.Steering = node.AddChild("Steering");
    bicycle.ControlHub = controls;

    auto& parts = node.Add<Bike::BicycleComponent>();
    parts.Steering = bicycle.Steering;
    parts.frontWheelCollider = node.Find("FrontWheel")->Require<Collider>();
    return bicycle;
}

// Builds the visible half under a node of its own beside the physics body, so that smoothing the
// model never disturbs the riding.
void AddLookAndCamera(Node& root, DriftBicycle& bicycle) {
    Node& node = root.AddChild("BicycleLook");
    const BikeParts parts = BuildBikeModel(node, {.paint = Palette::Cool, .rim = Palette::Gold});
    Scenes::AddHelmetedRider(*parts.models, "SL", "H04");
    auto& poses = node.Add<BikeAnimationController>();
    SetUpBikeAnimation(poses);
    // Has to come after the model and the rider are built, since just the Animators already in the
    // tree receive a controller. Strike sends its triggers to the same set of Animators.
    for (Animator* animator : node.GetAllInTree<Animator>())
        animator->SetController(poses.GetBikeAnimatorController(parts.handleType));

    auto& look = node.Add<BicycleLook>();
    look.bicycle = bicycle;
    look.stem = parts.stem;
    look.cameraTarget = root.AddChild("CameraTarget");

    Node& eye = root.AddChild("Camera");
    eye.Add<Camera>().lens = {.fieldOfView = 66, .minAspect = 0.56f};
    auto& follower = eye.Add<CameraManager>();
    // The camera follows the smoothed target and not the body, so it takes over neither the
    // physics steps nor the quick turns.
    follower._targetPosition = look.cameraTarget;
    follower.yDistance = 0.9f;
}

// The run.

/// What the race's manager does for a race: it lays the road, starts and ends the run, and passes the finger on.
class PrototypeRun : public Component {
public:
    explicit PrototypeRun(Course course) : _course(course) {}

    Ref<ControlHub> controls;
    Ref<DriftBicycle> bicycle;
    // This panel, endPanel and verdict are bound by RunScreen while the screen is built. Begin and
    // End use them without a check.
    Ref<Node> startPanel;
    Ref<Node> endPanel;
    Ref<Label> verdict;

    // Called by the START button. The status becomes Running before the event goes out, so whoever
    // hears Start already reads the new status.
    void Begin() {
        startPanel->SetActive(false);
        controls->SetInputEnable();
        Hub().PlayStatus.Set(GameStatus::Running);
        GameEventManager::TriggerEvent(GameEvent::Start);
    }

private:
    // The models are reset before the subscription, so a Success or Failed left by an earlier ride
    // cannot end this one at once.
    void OnStart() override {
        ResetModels();
        Hub().PlayStatus.Subscribe(this, [this](GameStatus status) {
            if (status == GameStatus::Success || status == GameStatus::Failed) End(status == GameStatus::Success);
        });
        // The test track is asked for as a whole, so the requests for single pieces below are
        // skipped.
        if (_course == Course::TestTrack) return GameEventManager::TriggerEvent(GameEvent::CreateMap);
        // The ground checker asks for a third piece as soon as it finds the first.
        GameEventManager::TriggerEvent(GameEvent::NextMap);
        GameEventManager::TriggerEvent(GameEvent::NextMap);
    }

    void OnFrame() override {
        constexpr float FullBooster = 100;
        // The hub keeps the last ratio when the finger lifts, and the prototype reads nothing else.
        if (!controls->IsTouched) controls->TurnRatio = 0;
        if (controls->IsTurnOnBooster()) GameEventManager::TriggerEvent(GameEvent::StartBooster, FullBooster);
    }

    // Puts back the values that the screen shows and that decide how a ride ends. RIDE AGAIN
    // relies on this, as it merely opens the same scene anew.
    static void ResetModels() {
        Hub().PlayStatus.Set(GameStatus::None);
        Hub().BikeCollision.Set(ModelManager::BikeStatus::Normal);
        Play().CurrentHp.Set(PlayModel::FullHealth);
        Play().Velocity.Set(0);
        Play().Distance.Set(0);
        Play().CollectedGold.Set(0);
        Play().CollideTimes.Set(0);
    }

    // Runs for both outcomes: input goes off, the verdict appears and the shown speed drops to
    // zero. After a wipe-out nothing more is changed here.
    void End(bool finished) {
        constexpr float RollOutDrag = 1.2f;
        controls->SetInputDisable();
        verdict->SetText(finished ? "FINISH!" : "WIPED OUT");
        endPanel->SetActive(true);
        Play().Velocity.Set(0);
        if (!finished) return;
        bicycle->ResetDrift();
        // With its controller off, the bicycle coasts on the speed its body still has, and the
        // drag brings it to rest. If drag takes away speed in proportion to the speed, a bicycle
        // at 18 rolls about 18 / 1.2 = 15 metres, well within the road left behind the line.
        bicycle->SetEnabled(false);
        bicycle->GetNode().Require<RigidBody>().Drag = RollOutDrag;
    }

    Course _course;
};

/// Keeps the view's "Value" or "Amount" at `value` times `scale`.
template <class T>
View Showing(View view, const char* part, const Observable<T>& value, const char* format, float scale = 1) {
    // The observable is held by reference and must outlive the view. Multiplying by the float
    // scale also turns whole-number values into floats, so one format serves for both. At a scale
    // of 3.6, a speed of 18 gives 64.8 and shows as 65.
    return view.Do([&value, part, format, scale](Node& node) {
        Label& label = *node.FindInTree(part)->GetInTree<Label>();
        value.Subscribe(label, [&label, format, scale](T now) { label.SetText(Format(format, now * scale)); });
    });
}

View HealthBar() {
    return Gauge().Named("Health").Height(36).Do([](Node& node) {
        Graphic& fill = node.FindInTree("Fill")->Require<Graphic>();
        // ResetModels writes PlayModel::FullHealth while this divides by DriftBicycle::FullHealth,
        // so the bar starts full only as long as the two are equal.
        Play().CurrentHp.Subscribe(fill, [&fill](int now) { fill.SetFillAmount(now / DriftBicycle::FullHealth); });
    });
}

// Besides the layout, this fills in the run's references to its panels and verdict. The start
// panel is visible from the outset and Begin hides it; the end panel stays hidden until End. The
// readouts pass touches on, so a finger on them can still steer.
View RunScreen(PrototypeRun& run) {
    // Opening the current scene by its name rebuilds road, bicycle and run, so nothing has to be
    // wound back by hand.
    const auto again = [] { Open(Use<SceneLoader>().CurrentName()); };
    const auto drawLines = [&run](bool on) { run.bicycle->DrawsDebugLines = on; };
    const PlayModel& play = Play();
    return SafeColumn({
        SceneHeader("Prototype", {Showing(CurrencyPill(Currency::Gold), "Amount", play.CollectedGold, "{0:0}")}),
        HealthBar(),
        Row({
                Showing(Readout(Raw("km/h")).Named("Speed"), "Value", play.Velocity, "{0:0}",
                        BikeConstants::KMH_PER_MPS),
                Showing(Readout(Raw("m")).Named("Distance"), "Value", play.Distance, "{0:0}"),
                Showing(Readout(Raw("hits")).Named("Hits"), "Value", play.CollideTimes, "{0:0}"),
            })
            .Gap(4)
            .PassTouches(),
        Space(),
        Column({Heading(Raw("Steer as in a race. Swipe up to boost.")).TextSize(34).Outlined(),
                SettingRow("eye", Raw("Draw the travel direction"), SwitchFor(run, drawLines)),
                MainButton(Raw("START")).Named("Begin").OnClick(run, &PrototypeRun::Begin)})
            .Bind(run.startPanel),
        Column({Popping(Shout().Named("Verdict").Bind(run.verdict)),
                MainButton(Raw("RIDE AGAIN")).Named("Again").OnClick(run, again)})
            .Hidden()
            .Bind(run.endPanel),
    });
}

// The order follows the references: the bicycle needs the control hub, the look needs the bicycle,
// and the screen's callbacks need the run.
void BuildPrototype(Node& root, Course course) {
    AddSurroundings(root, ThemeOf(course));
    AddStreamer(root);
    AddTuning(root);

    auto& run = root.Add<PrototypeRun>(course);
    run.controls = Scenes::AddRideControls(root);
    run.bicycle = AddBicycle(root, *run.controls);
    AddLookAndCamera(root, *run.bicycle);
    CanvasOf(Order::Screens, {RunScreen(run)}).AddTo(root);
}

} // namespace

void BuildPrototypeRoad(Node& root) {
    BuildPrototype(root, Course::Endless);
}

void BuildPrototypeTrack(Node& root) {
    BuildPrototype(root, Course::TestTrack);
}

} // namespace Tessaro::Workshop
