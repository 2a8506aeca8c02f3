/*
 * Builds the stage screen and registers the templates it is filled with. RegisterStageTemplates
 * has to run before BuildStageScreen, which requires the detail template by the same path. The
 * screen itself holds a header, the panel of the current bike and an empty scroller, whose content
 * node goes to the StagePresenter as the root for theme pages. Crews is the shared table behind
 * the pages: its index is the theme number.
 */
#include "scenes/menu/StageScreen.h"

#include "art/ui/Shapes.h"
#include "lobby/stage/StagePresenter.h"
#include "lobby/widgets/MainCurrentBikePresenter.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "scenes/menu/PictureQueue.h"
#include "scenes/menu/StageViews.h"
#include "scenes/menu/Widgets.h"

namespace Tessaro::Scenes {

using namespace Art;
using namespace Art::Kit;

// ThemePage unpacks this table by position and locks each theme behind the one before it, so
// neither order nor length can change here alone.
const std::array<Crew, 3> Crews{{
    {"t001", "hbird", "hummingBird", Palette::Health},
    {"t002", "zephyros", "zephyros", Palette::Orange},
    {"t003", "ghost", "ghost", Palette::Violet},
}};

// The folder brings its own slash: for the first crew, "cup/" gives "Sprites/map/cup/hummingBird",
// and an empty folder with "Off" gives "Sprites/map/hummingBirdOff".
Sprite Crew::SpriteIn(const std::string& folder, const std::string& ending) const {
    return Use<Resources>().RequireSprite("Sprites/map/" + folder + sprites + ending);
}

namespace {

constexpr const char* MapDetailPath = "UI/prefabs/MapDetail";

View BikePanel(StagePresenter& stage) {
    const View words = Column({
        Row({GradeChip("C", 48).Bind(stage.rankLevel),
             Heading().Named("BikeName").TextLeft().Shortened().Bind(stage.bikeName)})
            .Gap(10),
        Row({Picture(82, 48).Bind(stage.enhancedLevel), Note("stageChangeBike", Palette::Cool).TextRight(),
             Icon("next", 26, Palette::Cool)})
            .Gap(6),
    });
    const View stand = Stack({Glow(Palette::Cool.WithAlpha(0.5f), 230).Height(150),
                              CurrentBikePicture(228, 146).Bind(stage._currentBikePresenter)});
    // Since `stand` and `words` are const, View(...) makes copies that can still be sized.
    return Tappable(Slab(Raised).Height(140).Pad({20, 0, 36, 0}).Row({View(stand).Width(228), View(words).Gap(6)}))
        .Named("BikePanel")
        .Bind(stage.upperButton);
}

View Themes(StagePresenter& stage) {
    // The content node exists only once the scroller is built, so it is fetched in `Do`.
    return Scroller({}, AlongY, 8).Named("Themes").Wide(-Margin).Do([&stage](Node& node) {
        stage.themeRoot = node.Require<ScrollView>().Content().GetNode();
    });
}

/// A row like the themes', of roads that are still being built.
View UpcomingPanel() {
    const View heading =
        Row({Disc(Palette::Slate, 58).Holding({Icon("tools", 30, Palette::Ink)}),
             Heading("stageUpcoming", Palette::Slate).Outlined().HugWidth(), Note("stageUpcomingNote").TextLeft()});
    const auto site = [](int) { return Slab().Tall().Holding({Icon("cone", 96, Palette::Slate.WithAlpha(0.35f))}); };
    return Column({View(heading).Gap(12).Height(76), Row(Times(3, site)).Gap(-12).Height(200)})
        .Named("UpComing")
        .Gap(2)
        .Pad(Margin, 36);
}

AnimatorController PageFadeIn() {
    constexpr float Seconds = 0.25f;
    // Needs a UiGroup on the page. The clamp keeps alpha between 0 and 1 whatever the curve
    // yields.
    const auto setAlpha = [](Node& page, float alpha) { page.Require<UiGroup>().alpha = Clamp01(alpha); };
    const Clip fadeIn = Clip(Seconds).Drive("", {{0, 0}, {Seconds, 1}}, setAlpha).Scale("", {{0, 1.06f}, {Seconds, 1}});
    return AnimatorController({{"FadeIn", fadeIn}});
}

} // namespace

void BuildStageScreen(Node& root) {
    auto& stage = root.Add<StagePresenter>();
    // Each tile's scenery looks for this queue among its parents, so it has to sit above the theme
    // pages.
    root.Add<PictureQueue>();
    stage.upcomingPrefab = UpcomingPanel().AsTemplate();
    stage.MapDetailPrefab = Use<Templates>().Require(MapDetailPath);
    stage.themeAnimator = PageFadeIn();
    Page({
             Header("stageTitle", BackButton().Bind(stage.backButton)).Height(TouchSize),
             BikePanel(stage),
             Themes(stage),
         })
        .BuildOn(root);
}

void RegisterStageTemplates() {
    Templates& templates = Use<Templates>();
    templates.Register(MapDetailPath, BuildMapDetail);
    for (std::size_t theme = 0; theme < Crews.size(); ++theme) {
        // The index is captured by value because the builder is kept after the loop has ended. The
        // first path is "UI/prefabs/theme/t001".
        templates.Register(std::string("UI/prefabs/theme/") + Crews[theme].themeId,
                           [theme](Node& root) { BuildThemePage(root, theme); });
    }
}

} // namespace Tessaro::Scenes
