/*
 * Builds the messages around a race's start and its mission: a banner for the task, a smaller one
 * for its completion, and a strip along the top. The presenters are added to the root first,
 * because the views write themselves into the presenters' fields as they are built. The banners
 * start hidden and beyond opposite sides, so showing them also takes a move to the middle.
 */
#include "ingame/hud/MissionPresenter.h"
#include "ingame/hud/PreparePresenter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/race/ui/RaceViews.h"

namespace Tessaro::Scenes {

namespace {

using namespace Art;
using namespace Art::Kit;

constexpr Vec2 BannerSize{720, 230};
// Nearly twice the banner's width of 720, which leaves room beyond a wide screen's edge too.
constexpr float OffScreen = 1400;
/// The room at a banner's left end that its picture takes.
constexpr float PictureRoom = 232;

// `restingX` is where the banner waits while out of use, not where it is read. Touches pass
// through, so a banner does not block the controls beneath.
View Banner(std::string name, Vec2 edge, float restingX, float y) {
    return Picture(BannerSize.x, BannerSize.y).Named(std::move(name)).At(edge, restingX, y).PassTouches();
}

/// A rider from the hips up, who stands in the banner and rises above it.
View CharacterCut(PreparePresenter& briefing) {
    // The picture is 514 high and hangs from the top of a clipped frame of 320, so its lower 194
    // are cut off. The frame starts 19 above the bottom of a banner 230 high and so rises 109
    // above it (19 + 320 - 230).
    return Stack({Picture(300, 514).At(Anchor::Top).Bind(briefing._missionCharacterCut)})
        .Size(300, 320)
        .At(Anchor::BottomLeft, -6, 19)
        .Clipped();
}

View MissionBanner(PreparePresenter& briefing) {
    return Banner("MissionBanner", Anchor::Bottom, -OffScreen, 70)
        .Holding({
            CharacterCut(briefing),
            Slab(Palette::Hot)
                .Size(250, 66)
                .At(Anchor::TopRight, -44, 34)
                .Holding({Heading("raceMission").TextSize(40).Outlined()}),
            Heading({}, Palette::Ink)
                .Named("MissionText")
                .TextSize(29)
                .Restyle([](TextStyle& style) { style.lineSpacing = 1.5f; })
                .Fill({PictureRoom + 44, 26, 26, 34})
                .Bind(briefing.missionText),
        })
        .Bind(briefing._missionBack)
        .Hidden();
}

/// Smaller than the mission's, since it comes while the player steers.
View CompleteBanner(PreparePresenter& briefing) {
    // The layout keeps the full banner's measures and is scaled as a whole: 720 by 230 shows as
    // 576 by 184.
    constexpr float Scale = 0.8f;
    return Banner("MissionComplete", Anchor::Top, OffScreen, -246)
        .Holding({
            Picture("Sprites/box/imgGoldbox").Size(190).At(Anchor::Left, 46, 10).Turned(8),
            Stack()
                .Fill({PictureRoom + 36, 24, 40, 16})
                .Gap(4)
                .Column({Title({}, Palette::Gold).TextSize(46).Outlined().Bind(briefing._missionCompleteTitle),
                         Body({}, Palette::Ink).TextSize(32).Height(92).Bind(briefing._missionCompleteBody)}),
        })
        .Bind(briefing._missionComplete)
        .Do([](Node& node) { node.SetLocalScale(Scale); })
        .Hidden();
}

/// A strip of kerb that fits the margin above the HUD.
View CompleteStrip(MissionPresenter& presenter) {
    constexpr float Height = 18;
    // Raising the strip by its own height puts it just outside the root's top edge.
    return Kerb().Height(Height).At(Anchor::Top, 0, Height).Tint(Palette::Gold).Bind(presenter.missionPanel);
}

} // namespace

void BuildBriefing(Node& root) {
    auto& briefing = root.Add<PreparePresenter>();
    briefing._spriteAtlas = SpriteAtlas("Atlas/Briefing");
    briefing.countDown = CountDownTemplate(TimeBase::Game);
    // The template has to be registered under this path before the briefing is built.
    briefing.mapDetailPopup = Use<Templates>().Require("UI/prefabs/MapDetail");
    Stack({MissionBanner(briefing), CompleteBanner(briefing), CompleteStrip(root.Add<MissionPresenter>())})
        .BuildOn(root);
}

} // namespace Tessaro::Scenes
