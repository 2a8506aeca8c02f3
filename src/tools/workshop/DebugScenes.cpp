/*
 * Builds two scenes for trying things out: a normal race with a debug overlay, and a bench where
 * test components run without a race. The interface is described as views, which become nodes when
 * their canvas is added to the root, and Do hooks then attach components to those nodes.
 * Components that a view controls are created before it, because its callbacks hold references to
 * them. Some parts find each other by name in the tree, so the names given to nodes matter to the
 * code as well.
 */
#include "tools/workshop/WorkshopScenes.h"

#include "art/bike/BikeShapes.h"
#include "art/world/RoadItems.h"
#include "art/world/WorldNodes.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/audio/TestPlayers.h"
#include "foundation/ui/Widgets.h"
#include "platform/core/Format.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "race/RaceAccess.h"
#include "race/bike/BicycleController.h"
#include "scenes/race/RaceScenes.h"
#include "tools/debug/DebugComponents.h"
#include "tools/workshop/Workshop.h"

namespace Tessaro::Workshop {
namespace {

using namespace Art;
using namespace Art::Kit;
using namespace Tools;
using MapConstants::THEME;

// Adds the components in the order listed, left to right. With its types filled in it can be
// passed straight to Do.
template <class... Components>
void Carry(Node& node) {
    (node.Add<Components>(), ...);
}

/// A slider that shows its value, and calls `changed` until `owner` ends.
View SliderFor(Object& owner, float first, float max, std::function<void(Slider&)> changed) {
    // The value is 100 wide and hangs 108 to the left of the bar. The row's left padding is also
    // 108, so the two numbers have to change together.
    const View value = Body().Named("Value").Width(100).At(Anchor::Left, -108).Do(Carry<SliderValuePresenter>);
    return Row({SliderBar(0, max).Holding({value}).Do([&owner, first, changed](Node& node) {
               Slider& slider = node.Require<Slider>();
               // Set before subscribing, so the first value is not reported to the callback.
               // Whoever calls SliderFor must see to it that the starting value is already in
               // force.
               slider.SetValue(first);
               slider.Changed.Subscribe(owner, [&slider, changed](float) { changed(slider); });
           })})
        .Pad({.left = 108})
        .Grow(2.4f);
}

// The race with the debug panel.

void ChooseFirstRoad() {
    // Needs at least one stage, and at least one map in the first, since both are taken without a
    // check.
    const auto& [themeId, theme] = *Hub().StageModel.Stages.begin();
    const MapModel& map = **theme->Maps.begin();
    Hub().SetCurrentStageData(map.MapId, map.MapName, theme->ThemeName, themeId, map.MissionType, map.Record.Value(),
                              map.Rate.Value());
}

// The panel's bicycle must be set before this call, as it is dereferenced at once. The callbacks
// keep references to both, and each control is owned by the component it calls.
View DebugPanel(DEBUG_BoosterControlTypeUiHandler& panel) {
    BicycleController& bicycle = *panel._bicycleController;
    const auto setTuning = [&panel](int tab) { panel.SetBikeConfig(tab); };
    const auto setSteering = [&panel](int tab) { panel.SetSteerType(tab); };
    const auto setBooster = [&panel](int tab) { panel.SetBoosterType(tab); };
    const auto setTapGain = [&panel](Slider& slider) { panel.SetTapSteerSensitive(slider); };
    const auto setBoostMode = [&bicycle](bool on) { bicycle.CheatBoostMode(on); };
    // The number after each list of labels is the starting tab, counted from 0: here 0.8, Swipe
    // and Up.
    return Panel()
        .Named("DebugPanel")
        .HugHeight()
        .Gap(6)
        .Column({
            Captioned("Tuning", TabsFor(panel, {"0.7", "0.8"}, 1, setTuning).Named("Tuning")),
            Captioned("Steering", TabsFor(panel, {"Swipe", "Tap"}, 0, setSteering)),
            Captioned("Booster", TabsFor(panel, {"None", "Up", "Down"}, 1, setBooster)),
            Captioned("Tap gain", SliderFor(panel, 1, 2, setTapGain)),
            Captioned("Boost mode", Row({SwitchFor(bicycle, setBoostMode).Named("BoostMode"),
                                         SecondaryButton(Raw("Finish now"), Palette::Health, "flag")
                                             .Named("Finish")
                                             .OnClick(bicycle, &BicycleController::CheatSuccess)})),
        });
}

/// Under the race's top block. It leaves with the race's end, so as not to cover the result.
void AddDebugOverlay(Node& root) {
    constexpr float TopBlockHeight = 190;
    auto& panel = root.AddChild("Debug").Add<DEBUG_BoosterControlTypeUiHandler>();
    // Searches the tree for the bicycle, so the race scene has to be built by now.
    panel._bicycleController = root.GetInTree<BicycleController>();
    // Looks up the panel at each click, because its node does not exist yet when this is written.
    // The name must match the one given in DebugPanel.
    const auto toggle = [&panel] {
        Node& shown = *panel.GetNode().FindInTree("DebugPanel");
        shown.SetActive(!shown.IsActive());
    };
    const View turn = Heading().Named("Turn").TextSize(32).Wide(Margin).Do(Carry<SteeringValuePresenter>);
    Node& canvas =
        CanvasOf(Order::Goods, {SafeColumn({
                                   Space(TopBlockHeight),
                                   Row({IconButton("wrench", Palette::Cool).Named("OpenDebug").OnClick(panel, toggle),
                                        Slab().Size(250, TouchSize).Holding({turn}).PassTouches(), Space()}),
                                   DebugPanel(panel).Hidden(),
                                   Space(),
                               })})
            .AddTo(panel.GetNode());
    Hub().PlayStatus.Changed().Subscribe(canvas, [&canvas](ModelManager::GameStatus status) {
        using enum ModelManager::GameStatus;
        // Hides the whole canvas, the open button included. The panel's own switch is untouched,
        // so it comes back open or shut as it was.
        canvas.SetActive(status == None || status == Running);
    });
}

// The test bench.

TESTWheelRotation& AddWheelStand(Node& root) {
    // The mesh keeps its size and the node enlarges it, so the wheel's design stays as it is on a
    // bike.
    constexpr float Size = 1.8f;
    const BikeDesign design{.paint = Palette::Hot, .rim = Palette::Cool};
    const Figure figure = WheelShape(design, WheelStyle::FiveBlades, 1, Detail::Close);
    Node& stand = root.AddChild("WheelStand");
    // Stands left of the middle and is turned by 65 degrees, so that the camera sees the wheel at
    // an angle. The spinner is on the stand and turns only the child.
    stand.SetLocalPose({{-0.75f, 0, 0}, FromEuler({0, 65, 0})});
    stand.Add<BlobShadow>(Vec2(0.6f, 1.4f));
    Node& wheel = stand.AddChild("Wheel");
    wheel.SetLocalPosition(Up * 0.7f);
    wheel.SetLocalScale(Size);
    wheel.Add<MeshRenderer>(figure.inked.ToMesh(), Material::Inked());
    // A figure may have no fine part, and then no second renderer is made.
    if (!figure.fine.indices.empty()) wheel.Add<MeshRenderer>(figure.fine.ToMesh());

    auto& spinner = stand.Add<TESTWheelRotation>();
    spinner.frontWheel = wheel;
    spinner.speed = 180;
    return spinner;
}

NormalViewer& AddNormalsSample(Node& root) {
    // Normals are drawn one unit long in the mesh's space: a large mesh on a small node keeps them short.
    constexpr float Magnified = 6;
    Node& sample = root.AddChild("NormalsSample");
    sample.SetLocalPosition({0.8f, 0.7f, 0});
    // Undoes the magnified mesh: 6 * 1/6 shows the coin at its real size, while a normal of length
    // 1 appears 1/6 long.
    sample.SetLocalScale(1 / Magnified);
    const Figure coin = CoinFigure();
    sample.Add<MeshRenderer>((coin.inked + coin.fine).Scale(Vec3(Magnified)).ToMesh(), Material::Inked());
    // A full turn in 9 seconds at even speed ends where it began, so the repeat shows no jump.
    RotateBy(sample, {0, 360, 0}, 9).With(Ease::Linear).Repeat(Tween::Forever);
    auto& viewer = sample.Add<NormalViewer>();
    viewer.IsSelected = true;
    return viewer;
}

// The wheel and the coin go under the root and not into the page, so they stay in view when
// another tab is chosen. Both controls start at what the components were given: the speed of 180,
// and normals shown.
View ModelsPage(Node& root) {
    TESTWheelRotation& spinner = AddWheelStand(root);
    NormalViewer& viewer = AddNormalsSample(root);
    const auto setSpeed = [&spinner](Slider& slider) { spinner.speed = slider.Value(); };
    return Column({
        Captioned("Wheel", SliderFor(spinner, spinner.speed, 720, setSpeed).Named("WheelSpeed")),
        Captioned("Normals",
                  TabsFor(viewer, {"Hidden", "Shown"}, 1, [&viewer](int tab) { viewer.IsSelected = tab == 1; })),
    });
}

View SoundPage(Node& root) {
    AssetManager& assets = *AssetManager::Instance();
    Node& jukebox = root.AddChild("Jukebox");
    jukebox.Add<AudioSource>().Loop = true;
    auto& music = jukebox.Add<BGMPlayer>();
    // One clip for each theme, in the order of Themes and loaded by the theme's name.
    for (const THEME theme : MapConstants::Themes)
        music._clips.push_back(assets.LoadAudio(std::string(NameOf(theme))));

    Node& board = root.AddChild("SoundBoard");
    auto& sounds = board.Add<BaseAudioPlayer>();
    // Separate sources let music and effects sound at once, each with its own volume.
    sounds._bgmPlayer = board.Add<AudioSource>();
    sounds._ordinaryPlayer = board.Add<AudioSource>();
    sounds._extPlayer = board.Add<AudioSource>();
    // A clip's index is its AudioItem's number. That holds only while the items count up from 0
    // without gaps and NONE is the last; NONE is loaded as well, so it has a place too.
    for (int item = 0; item <= static_cast<int>(AudioItem::NONE); ++item)
        sounds._clips.push_back(assets.LoadAudio(Format("{0}", static_cast<AudioItem>(item))));

    // Plays through the game's event and not by calling the player, so the button tries the same
    // path as a race event of this kind.
    const auto soundButton = [&sounds](const char* icon, AudioItem item) {
        const auto play = [item] { GameEventManager::TriggerEvent(GameEvent::PlayOrdinaryAudio, item); };
        return IconButton(icon).Named(Format("{0}", item)).Wide().OnClick(sounds, play);
    };
    // One slider drives both players. It starts from the effects' volume, and the music follows
    // from the first move on.
    const auto setVolumes = [&music, &sounds](Slider& slider) {
        music.ChangeVolumn(slider.Value());
        sounds.SetOrdinaryVolume(slider.Value());
    };
    return Column({
        Captioned("Music",
                  Row({Heading().Named("Playing").Bind(music._audioNameText),
                       IconButton("skip", Palette::Cool).Named("NextTune").OnClick(music, &BGMPlayer::PlayNext)})),
        Captioned("Sounds",
                  Row({soundButton("flag", AudioItem::CHECKPOINT), soundButton("bolt", AudioItem::BOOSTER_1),
                       soundButton("cone", AudioItem::CRASH_1), soundButton("trophy", AudioItem::STAGE_CLEAR)})
                      .Gap(4)),
        Captioned("Volume", SliderFor(root, sounds.OrdinaryVolume(), 1, setVolumes)),
    });
}

// The hooks run on the finished nodes, so they can ask for the label or image that the view has
// made.
View WidgetsPage() {
    const auto typeOut = [](Node& node) { node.Add<TypingText>().textMesh = node.Require<Label>(); };
    const auto showLate = [](Node& node) {
        // The timer is on the row, which is active, and not on the hidden chip that it is to show.
        // Find needs the chip to be inside that row, under this name.
        auto& timer = node.Add<SetActiveTimer>();
        timer.targetObject = node.Find("Late");
        timer.time = 2;
    };
    const auto fromAtlas = [](Node& node) {
        auto& helper = node.Add<ImageAtlasHelper>();
        helper._atlas = Use<Resources>().FindAtlas("Atlas/Intro");
        // The image and the sprite's name each stand first in their list, and further ones would
        // have to be added in pairs.
        helper._images = {node.Require<Image>()};
        helper._spriteNames = {"Intro_Img_20_Title"};
    };
    return Column({
        Captioned("Typing", Body(Raw("One letter after the other.")).TextLeft().Do(typeOut)),
        Captioned("Timers", Row({Chip(Raw("Gone in 10 s")).Named("Fleeting").Do(Carry<CountDownController>),
                                 Chip(Raw("Here after 2 s"), Palette::Health).Named("Late").Hidden(), Space()})
                                .Height(TouchSize)
                                .Do(showLate)),
        Captioned("Atlas", Row({Picture(280, 84).Do(fromAtlas), Space()})),
    });
}

View BenchScreen(Node& root) {
    constexpr float PageHeight = 280;
    // A page is shown when its place among its siblings equals the tab's number, so the pages in
    // the stack and the labels must keep the same order.
    const auto showPage = [&root](int tab) {
        for (Node* page : root.FindInTree("BenchPages")->Children())
            page->SetActive(page->SiblingIndex() == tab);
    };
    // Making the pages already adds the wheel, the coin and the sound players to the root. The
    // fixed height keeps the panel from changing size between tabs.
    const View pages = Stack({ModelsPage(root), SoundPage(root), WidgetsPage()}).Named("BenchPages").Height(PageHeight);
    // The tabs look for the pages as soon as they are built, so they come after them.
    const View tabs = TabsFor(root, {"Models", "Sound", "Widgets"}, 0, showPage).Named("Benches");
    return SafeColumn({SceneHeader("Test components"), Space(), Panel().HugHeight().Column({pages, tabs}), Space(36)});
}

} // namespace

// The road is chosen first, so that the scene finds its stage data, and the overlay comes last,
// because it looks for the scene's bicycle.
void BuildDebugRace(Node& root) {
    ChooseFirstRoad();
    Scenes::BuildRoadScene(root);
    AddDebugOverlay(root);
}

void BuildTestBench(Node& root) {
    // The lobby's music would play over the bench's own.
    BikeAudioPlayer::Instance()->SetInGameMode(THEME::HUMMINGBIRD, MapConstants::MAP_TYPE::INVALID);
    AddSurroundings(root.AddChild("Surroundings"), THEME::HUMMINGBIRD);
    AddBackdrop(root, THEME::HUMMINGBIRD);
    Node& eye = root.AddChild("Camera");
    // Looks down by 8 degrees from 5.4 behind the origin, so the view's middle passes over it at
    // 1.3 - 5.4 * tan(8) = 0.54, close to the samples at 0.7.
    eye.SetLocalPose({{0, 1.3f, -5.4f}, FromEuler({8, 0, 0})});
    eye.Add<Camera>().lens = {.fieldOfView = 56, .minAspect = 0.56f};

    // These share one node, as the bench gives them no settings and no views.
    Carry<TestCompression, GameSettings, TimeStopper, GizmosByGold, GizmosByObstacle, EffectScaler, ScreenCapturer,
          ScreenCapturerForChildren, SkidMark>(root.AddChild("Markers"));
    const View corner =
        Chip(Raw("Safe corner"), Palette::Violet).At(Anchor::BottomLeft, Margin, Spacing).Do(Carry<SafeAreaComponent>);
    // Added last: the bench screen then finds its pages under the root. The corner chip is placed
    // on the canvas itself, outside the bench's safe column, as it brings its own
    // SafeAreaComponent.
    CanvasOf(Order::Screens, {BenchScreen(root), corner}).Do(Carry<CanvasRatioChecker>).AddTo(root);
}

} // namespace Tessaro::Workshop
