/*
 * Films effects in the running engine and lays chosen moments side by side in four contact sheets.
 * A `Set` shrinks the screen, owns a tree of nodes and advances the engine in fixed steps; a
 * `Ride` fills it with a bike, a rider, a road and a following camera for the race effects. The
 * writers build a set, start an effect, let time pass and hand the picture to a `ContactSheet`.
 * Sets touch shared state, namely the screen size and the effect pool, and settle it in their
 * destructor, so they live one at a time.
 */
#include "ContactSheet.h"
#include "Sheets.h"
#include "art/bike/BikeModel.h"
#include "art/effects/BikeEffects.h"
#include "art/effects/CanvasEffects.h"
#include "art/mesh/Solids.h"
#include "art/props/BoxStage.h"
#include "art/props/Drone.h"
#include "art/props/Goods.h"
#include "art/props/RewardBox.h"
#include "art/props/UpgradeStage.h"
#include "art/rider/RiderAnimations.h"
#include "foundation/CullingLayer.h"
#include "lobby/widgets/DisplayBike.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Pool.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiShape.h"
#include "race/bike/BikeConstants.h"
#include "race/bike/BikeController.h"
#include "scenes/riders/RiderCatalogue.h"

namespace Playtest {

using namespace Tessaro;

namespace {

using Folder = std::filesystem::path;

// The screen is resized to these same numbers, so a screenshot fits its cell without a border.
constexpr int CellWidth = 330;
constexpr int CellHeight = 586;
// The step is fixed and independent of real time, so a given number of seconds is the same number
// of frames on any machine.
constexpr double FrameSeconds = 1.0 / 60;
/// Above everything that the game itself shows.
constexpr int TopOrder = 5000;
constexpr const char* BikeId = "2002";

/// A corner of the running game, on a small screen, that is filmed frame by frame and cleared away afterwards.
class Set {
public:
    // The old size is safe in `_screenSize` by now, because default member initialisers run before
    // this body.
    explicit Set(Engine& engine) : _engine(engine) { Use<Screen>().Resize(CellWidth, CellHeight); }
    ~Set() {
        root.Destroy();
        Use<Pools>().Destroy(BikeConstants::EFFECT_POOL);
        Use<Screen>().Resize(_screenSize.x, _screenSize.y);
    }

    Node& root = Node::Create("Set");

    // Runs the engine for about `seconds` and returns the last frame. Times add up over successive
    // calls, since the set keeps its state between them. Some callers drop the picture and just
    // want the time to pass.
    Bitmap ShotAfter(
        double seconds, const std::function<void()>& eachFrame = [] {}) {
        // The time is rounded to whole frames: 0.12 seconds is 7.2 frames, so 7 are run. Drawing
        // is on for the last one alone, as the others are never looked at.
        for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) {
            eachFrame();
            _engine.RunFrame(FrameSeconds, frames == 1 ? Drawing::On : Drawing::Off);
        }
        return Use<Renderer>().Screenshot();
    }

    Node& AddBike() { return AddDisplayBike(root, BikeId).GetNode(); }

    // `position` and `target` are both in the parent's space, so a camera under a moving bike
    // keeps its view of it.
    Camera& AddCamera(Node& parent, Vec3 position, Vec3 target) {
        Node& node = parent.AddChild("Camera");
        node.SetLocalPose({position, LookRotation(target - position)});
        auto& camera = node.Add<Camera>();
        // Puts this camera at the same high order as the canvases and stages built here.
        camera.depth = TopOrder;
        camera.environment =
            Environment{.fog = {.enabled = true}, .sky = {.clouds = 14, .skyline = {Skyline::Shape::City}}};
        return camera;
    }

private:
    Engine& _engine;
    glm::ivec2 _screenSize = Use<Screen>().Size();
};

/// A rider on a plain road, seen as in a race.
struct Ride {
    // The initialisers lean on each other: `wheel` is looked up in `bike`, and the camera given to
    // the effects hangs from `bike`. The members must therefore stay declared in this order.
    explicit Ride(Set& set)
        : bike(set.AddBike()), wheel(*bike.FindInTree("RearWheel")),
          effects(Art::AddBikeEffects(set.root.AddChild("Effects"),
                                      &set.AddCamera(bike, {0, 2.7f, -5.2f}, Up * 1.9f).GetNode())) {
        Scenes::AddHelmetedRider(*bike.Find("Models"), "MW", "H01");
        effects.SpawnRearRampTrailer(&wheel);
        Art::Shape road = Art::Box({300, 0.1f, 400}).Move({0, -0.05f, 0}).Paint(Color::Hex(0x5A6280));
        // The markings are one dash, mirrored to the other side and repeated at steps of 7 along
        // the road, which gives the moving bike something to be seen against.
        road += Art::Box({0.15f, 0.01f, 3}).Move({1.7f, 0, 0}).MirrorX().Repeat({0, 0, 7}, 20);
        set.root.AddChild("Road").Add<MeshRenderer>(road.ToMesh());
    }

    void Become(BikeStatus status) { effects.SpawnEffect(status, bike, wheel, wheel); }
    void Crash(Tessaro::Bike::BikeCollisionType type, Vec3 normal) {
        // The point of impact lies ahead of the bike, half a unit up, and is shifted against the
        // normal towards what was hit. For a wall with normal -Right that is 0.4 to the right.
        effects.SpawnCrashEffect(type, bike.Position() + Vec3(0, 0.5f, 1) - normal * 0.4f, normal);
    }

    Node& bike;
    Node& wheel;
    InGameEffectController& effects;
};

void WriteRaceEffects(Engine& engine, const Folder& folder) {
    using enum Tessaro::Bike::BikeCollisionType;
    // `speed` is how far the bike moves each second, `seconds` how long after `begin` the picture
    // is taken. The same effect may appear twice to show an early and a late moment, as FAIL does
    // at 0.2 and 2 seconds.
    struct Scene {
        float speed;
        double seconds;
        std::function<void(Ride&)> begin;
    };
    const std::vector<Scene> scenes{
        {22, 0.8, [](Ride& ride) { ride.Become(BikeStatus::DRIFT), ride.effects.SetSteerForDriftEffect(0.8f); }},
        {35, 0.8, [](Ride& ride) { ride.Become(BikeStatus::BOOST); }},
        {6, 0.12, [](Ride& ride) { ride.Crash(WALL, -Right); }},
        {12, 0.12, [](Ride& ride) { ride.Crash(OBSTACLE, -Forward); }},
        {12, 0.15, [](Ride& ride) { ride.Crash(ENEMY, Right); }},
        {0, 0.2, [](Ride& ride) { ride.Become(BikeStatus::FAIL); }},
        {0, 2, [](Ride& ride) { ride.Become(BikeStatus::FAIL); }},
        {8, 0.15, [](Ride& ride) { ride.effects.SpawnGoldEffect(ride.bike); }},
        {22, 0.5, [](Ride& ride) { ride.effects.SpawnHeal(*ride.bike.FindInTree("Head")); }},
        {22, 0.28, [](Ride& ride) { ride.effects.SpawnOvertake(ride.bike, Right); }},
        {22, 0.4, [](Ride& ride) { ride.effects.SpawnScore(ride.bike, 10); }},
        {22, 0.4, [](Ride& ride) { ride.effects.SpawnScore(ride.bike, 5); }}};

    ContactSheet sheet(CellWidth, CellHeight, 6);
    for (const Scene& scene : scenes) {
        // A new set for each scene keeps leftovers of one effect out of the next picture. `ride`
        // refers to nodes of `set`, so it has to be declared after it.
        Set set(engine);
        Ride ride(set);
        // One frame passes before the effect starts, so that it begins on a scene that has already
        // been updated once.
        set.ShotAfter(FrameSeconds);
        scene.begin(ride);
        // At a speed of 22 this is about 0.37 a frame, or 17.6 over the 48 frames of a 0.8 second
        // scene.
        const Vec3 stride = Forward * scene.speed * static_cast<float>(FrameSeconds);
        sheet.Add(set.ShotAfter(scene.seconds, [&] { ride.bike.SetPosition(ride.bike.Position() + stride); }));
    }
    sheet.Save(folder / "race-effects.png");
}

void WriteWheelEffects(Engine& engine, const Folder& folder) {
    Set set(engine);
    Node& bike = set.AddBike();
    InGameEffectController& effects = Art::AddBikeEffects(set.root);
    ContactSheet sheet(520, 300, 3);
    // Levels count from 1, so the last one equals the number of wheel effects. One bike in one set
    // serves for them all.
    for (int level = 1; level <= std::ssize(effects._wheelEffects); ++level) {
        effects.SpawnWheelEffect(level, bike.FindInTree("FrontWheel"), bike.FindInTree("RearWheel"));
        // The screenshot is dropped; the 90 frames give the effect time to develop before the
        // portrait of the bike is rendered.
        set.ShotAfter(1.5);
        sheet.Add(bike, {.yaw = -105, .margin = 0.12f, .backgroundColor = Color::Hex(0x4A4F78)});
    }
    sheet.Save(folder / "wheel-effects.png");
}

void WriteCanvasEffects(Engine& engine, const Folder& folder) {
    constexpr Vec2 Card{320, 440};
    const auto show = [](Node& node, const Sprite& sprite) {
        node.Add<Image>(sprite).GetRect().Place(Anchor::Center, Vec2(0), sprite.nativeSize * 2.5f);
    };
    // Each subject comes with the moment at which it is pictured: bursts are caught within a
    // fraction of a second, glows and flames later. The builders capture locals by reference, so
    // they must not outlive this function.
    const std::vector<std::pair<double, Builder>> subjects{
        {2,
         [&](Node& node) {
             Art::AddCardGlow(node, Card, Art::Palette::Violet);
             node.AddChild("Card").Add<UiShape>().GetRect().Place(Anchor::Center, Vec2(0), Card);
         }},
        {1,
         [&](Node& node) {
             Art::AddGlints(node, {500, 200});
         }},
        {1, [](Node& node) { Art::AddGaugeFlames(node, 120, Art::Palette::Cool); }},
        {0.15, [](Node& node) { Art::AddPressBurst(node, 200, Art::Palette::Gold); }},
        {0.25, [](Node& node) { Art::AddVanishPuff(node, 180); }},
        {0.35, [](Node& node) { Art::AddCelebration(node, 300); }},
        {0.5, [&](Node& node) { show(node, Art::DroneSprites().front()); }},
        {0.1, [&](Node& node) { show(node, Art::RewardBoxSprite(Art::BoxLook::Paper)); }},
        {0.1, [&](Node& node) { show(node, Art::RewardBoxSprite(Art::BoxLook::Bronze)); }},
        {0.1, [&](Node& node) { show(node, Art::RewardBoxSprite(Art::BoxLook::Silver)); }},
        {0.1, [&](Node& node) { show(node, Art::RewardBoxSprite(Art::BoxLook::Gold)); }},
        {0.1, [&](Node& node) { show(node, Art::RewardBoxSprite(Art::BoxLook::Rainbow)); }}};

    ContactSheet sheet(CellWidth, CellHeight, 6);
    for (const auto& [seconds, build] : subjects) {
        Set set(engine);
        Camera& camera = set.AddCamera(set.root, Vec3(0), Forward);
        // A plain colour takes the place of the sky that `AddCamera` sets up, so the subject
        // stands on an even ground.
        camera.background = Background::Color;
        camera.backgroundColor = Art::Palette::Panel;
        Node& canvas = set.root.AddChild("Canvas");
        canvas.Add<Canvas>(TopOrder);
        build(canvas.AddChild("Subject"));
        sheet.Add(set.ShotAfter(seconds));
    }
    sheet.Save(folder / "canvas-effects.png");
}

// Adds the closed box and then its opening. Without `cranks` the box holds gold and fills two
// cells; with it, the box holds a crank group and fills three, the last one 3 seconds further on.
void AddBoxOpening(ContactSheet& sheet, Engine& engine, Art::BoxLook look, std::optional<int> cranks) {
    constexpr float GoldScale = 3.6f;
    Set set(engine);
    const Art::BoxStageParts stage = Art::BuildBoxStage(set.root, TopOrder);
    // The look's enum value is the index, so the materials must be listed in the order of
    // `BoxLook`.
    stage.boxRenderer->material = Art::RewardBoxMaterials()[static_cast<std::size_t>(look)];
    sheet.Add(set.ShotAfter(cranks ? 0.45 : 1.5));
    // Another 24 frames pass with the box still closed; this picture is not kept.
    set.ShotAfter(0.4);

    if (cranks)
        Instantiate(Art::CrankGroups().at(*cranks - 1), stage.itemParent.Get()).SetLayerInTree(CullingLayer::Gacha);
    // With cranks the list is empty and the loop does nothing, so a box never gets both contents.
    for (const Template& piece : cranks ? std::vector<Template>() : Art::GoldHeapPieces()) {
        Node& gold = Instantiate(piece, stage.goldParent.Get());
        gold.SetLayerInTree(CullingLayer::Gacha);
        gold.SetLocalScale(GoldScale);
    }
    // The contents are in place before the trigger, and the three animators get it between the
    // same two frames, so box, camera and item start together.
    for (const Ref<Animator>& animator : {stage.boxAnimator, stage.camAnimator, stage.itemAnimator})
        animator->SetTrigger("Open");
    stage.effect->SetActive(true);
    stage.loopEffect->SetActive(true);
    sheet.Add(set.ShotAfter(cranks ? 0.2 : 1));
    if (cranks) sheet.Add(set.ShotAfter(3));
}

// Fills four cells: the bike at rest, two moments of the upgrade at 2.2 and 3.1 seconds after its
// start, and the result 0.6 seconds after the effects are swapped.
void AddUpgrade(ContactSheet& sheet, Engine& engine) {
    Set set(engine);
    const Art::UpgradeStageParts stage = Art::BuildUpgradeStage(set.root, TopOrder);
    Node& bike = set.AddBike();
    bike.SetLocalEuler({0, 90, 0});
    sheet.Add(set.ShotAfter(0.1));

    // The controller is replaced after the first picture, which therefore still shows the bike in
    // its display state.
    bike.GetInTree<Animator>()->SetController(Art::UpgradeAnimator());
    stage.upgradeEffect->SetActive(true);
    stage.cameraFar->GetNode().SetActive(false);
    stage.cameraNear->GetNode().SetActive(true);
    sheet.Add(set.ShotAfter(2.2));
    sheet.Add(set.ShotAfter(0.9));

    stage.upgradeEffect->SetActive(false);
    stage.resultEffect->SetActive(true);
    sheet.Add(set.ShotAfter(0.6));
}

void WriteStages(Engine& engine, const Folder& folder) {
    ContactSheet sheet(CellWidth, CellHeight, 6);
    // The order fills the rows of six: two cells of gold and four of the upgrade, then three for
    // each of the two crank boxes.
    AddBoxOpening(sheet, engine, Art::BoxLook::Paper, std::nullopt);
    AddUpgrade(sheet, engine);
    AddBoxOpening(sheet, engine, Art::BoxLook::Silver, 1);
    AddBoxOpening(sheet, engine, Art::BoxLook::Rainbow, 5);
    sheet.Save(folder / "stages.png");
}

} // namespace

void WriteEffectSheets(Engine& engine, const Folder& folder) {
    WriteRaceEffects(engine, folder);
    WriteWheelEffects(engine, folder);
    WriteCanvasEffects(engine, folder);
    WriteStages(engine, folder);
}

} // namespace Playtest
