/*
 * Puts together the splash scene: a model node, a manager with the templates it is to place, and a
 * canvas for SplashUiController. The canvas stacks three panels, for the title, the start and the
 * story, and binds their nodes to the controller's fields as it is built. The story is the one
 * visible at first; the others wait hidden for the controller. RegisterSplashScene only files
 * builders, so nothing is made until the scene loads.
 */
#include "scenes/splash/SplashScene.h"

#include "art/ui/Shapes.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenes/account/SignUpScreen.h"
#include "scenes/rewards/BoxOpening.h"
#include "scenes/splash/StartUpTemplates.h"
#include "scenes/splash/TitleLettering.h"
#include "scenes/splash/TitleRide.h"
#include "server/startup/SplashManager.h"
#include "server/startup/SplashModelManager.h"
#include "server/startup/SplashUiController.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;

/// The ride is a world beside the canvas. It needs the managers, so it is made when the title first shows.
class TitleRideOpener : public Component {
    // No parent is given, so the ride stands outside the canvas's tree.
    void OnCreate() override { Instantiate(Template("TitleRide", BuildTitleRide)); }
};

/// One picture of the story's strip, with its line across a lower corner. `side` is -1 for the left and 1 for the
/// right.
View StoryScene(const std::string& city, const char* key, const std::string& icon, Color color, float side,
                float delay) {
    const View line = Slab(color).Size(470, 104).Pad(32, 0).Row({
        Icon(icon, 56, Palette::Ink),
        Title(key, Palette::Ink).TextSize(52).TextLeft(),
    });
    // The picture and its line lean opposite ways. For the left, with a side of -1, the line sits
    // 120 to the left while the picture turns by 2.5 degrees and the whole scene shifts 20 to the
    // right.
    const View scene =
        Panel(Palette::Paper)
            .Size(624, 364)
            .Turned(-2.5f * side)
            .Holding({Picture("Sprites/map/large/" + city + "On"), View(line).At(Anchor::Bottom, 120 * side, -26)});
    // Taller than the panel by 32 units, which leaves some room for the tilt and for the line that
    // hangs over the lower edge.
    return Stack({Popping(Stack({scene}), delay).At(Anchor::Center, -20 * side)}).Height(396);
}

View StoryPanel() {
    // The delays are 0.35 apart, so the scenes pop up one after another from the top.
    return Backdrop().Named("Story").Column({
        StoryScene("hummingBird", "storyLine1", "road", Palette::Cool, -1, 0.05f),
        StoryScene("zephyros", "storyLine2", "tap", Palette::Paper, 1, 0.4f),
        StoryScene("ghost", "storyLine3", "bolt", Palette::Gold, -1, 0.75f),
    });
}

View MakerPanel() {
    return Block(Palette::Paper).Named("Maker").Holding({Popping(Picture("Sprites/maker"))});
}

View TitlePanel(SplashUiController& ui) {
    // The two pictures take 190 and 72 of the lettering's height of 276, which leaves a gap of 14
    // between them.
    const View lettering = Stack({
                                     Popping(Picture(640, 190).Named("Intro_Img_20_Title")).At(Anchor::Top),
                                     Popping(Picture(480, 72).Named("Intro_Img_21_SubTitle"), 0.2f).At(Anchor::Bottom),
                                 })
                               .Named("Illustration")
                               .Size(TitleLettering::Width, TitleLettering::Height)
                               .At({0.5f, TitleLettering::Level})
                               .Pivot(Anchor::Center);
    // The opener sits on the title's own node, which BuildSplashUi hides, so the ride waits for
    // the title to be shown.
    return Stack({View(lettering).Bind(ui._illustBase)}).Named("Title").Do([](Node& node) {
        node.Add<TitleRideOpener>();
    });
}

View StartPanel(SplashUiController& ui) {
    const View hint =
        Slab(Palette::Gold).Size(520, 112).Holding({Title({}, Palette::Ink).Wide(40).Bind(ui._tapToStart)});
    // The button is on the panel itself; the pulsing hint is just a child of it. The hint and the
    // version start out empty, for the controller to fill.
    return View("Start", [](Node& node) { node.Add<Button>(); })
        .Bind(ui.startButton)
        .Holding({
            Pulsing(hint).Named("TapToStart").At({0.5f, 0.11f}).Pivot(Anchor::Center).Bind(ui.tapToStart),
            Note({}, Palette::Paper)
                .Width(200)
                .TextRight()
                .At(Anchor::BottomRight, -Margin, Margin)
                .Safe()
                .Bind(ui.versionText),
        });
}

void BuildSplashUi(Node& root) {
    auto& ui = root.Add<SplashUiController>();
    ui._illustAtlas = Use<Resources>().FindAtlas("Atlas/Intro");
    ui.signUpPrefab = Template("SignUp", BuildSignUpScreen);
    ui.forceUpdatePanel = Template("ForceUpdate", BuildForceUpdatePanel);
    ui.serverCheckPanel = Template("Maintenance", BuildServerCheckPanel);
    // Later panels lie over earlier ones, so the story covers the title and the start, and the
    // maker's panel covers the story once it is shown.
    CanvasOf(
        Order::Screens,
        {
            TitlePanel(ui).Hidden().Bind(ui.basePanel),
            StartPanel(ui).Hidden().Bind(ui.initPanel),
            Stack({StoryPanel().Bind(ui.storyPanel), MakerPanel().Hidden().Bind(ui.tessaroPanel)}).Bind(ui.splashPanel),
        })
        .BuildOn(root);
}

void BuildSplashScene(Node& root) {
    root.AddChild("SplashModel").Add<SplashModelManager>();
    auto& manager = root.AddChild("SplashManager").Add<SplashManager>();
    // The fields are set after Add has returned, so the manager cannot count on them in anything
    // that runs within Add.
    manager._audioPrefab = Template("AudioPlayer", BuildAudioPlayer);
    // Looked up by path, so the box opener has to be registered before this scene is built. The
    // templates around it wrap their builders directly.
    manager._boxItemPrefab = Use<Templates>().Require(BoxOpenerPath);
    manager._logForwarderPrefab = Template("LogForwarder", BuildLogForwarder);
    manager._poolPrefab = Template("UiPool", BuildUiPool);
    BuildSplashUi(root.AddChild("SplashUi"));
}

} // namespace

void RegisterSplashScene() {
    Use<Templates>().Register("ShaderVariants", BuildShaderVariants);
    Use<SceneLoader>().Register(static_cast<int>(SceneName::Splash), {"Splash", BuildSplashScene});
}

} // namespace Tessaro::Scenes
