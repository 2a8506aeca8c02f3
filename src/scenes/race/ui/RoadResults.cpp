/*
 * Lays out the pages for a road that was cleared or failed, and the popup that follows a success
 * when a new crew is up. Each builder adds its presenter to the root first, then passes views
 * bound to it to BuildResultPage, which adds the header and the ways out. Where a page has
 * alternatives, such as two headlines or two crew emblems, they share one place and are bound
 * separately, so the presenter decides which one shows.
 */
#include "art/effects/CanvasEffects.h"
#include "art/ui/Shapes.h"
#include "ingame/results/NextCrewComponent.h"
#include "ingame/results/RoadGameFailPresenter.h"
#include "ingame/results/RoadGameSuccessPresenter.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/race/ui/ResultViews.h"

namespace Tessaro::Scenes {

using namespace Art;
using namespace Art::Kit;

namespace {

constexpr float HeadlineHeight = 150;

// Each call binds one more star to the same field, so the order of the calls in StarArch, left,
// middle, right, is the order in which the presenter gets them.
View StarSlot(RoadGameSuccessPresenter& screen, float size, float x, float y, float degrees) {
    // The star drops in from nearly twice its size and bounces once: a star of 170 goes from 323
    // to about 150, then 184, then 170.
    const Clip light = Clip(0.35f).Scale("", {{0, 1.9f}, {0.14f, 0.88f}, {0.25f, 1.08f}, {0.35f, 1}});
    return Picture(size, size)
        .Named("Star")
        .At(Anchor::Center, x, y)
        .Turned(degrees)
        .Bind(screen.stars)
        .Do([light](Node& node) {
            // Unlit has no clip, so a star stays still until the Light state is played.
            node.Add<Animator>(AnimatorController({{"Unlit"}, {"Light", light}}));
        });
}

View StarArch(RoadGameSuccessPresenter& screen) {
    // Its own size is zero because it fills its parent, so one template serves the slots of 170 as
    // well as the one of 210.
    screen.starObject = Picture(0, 0).Named("LitStar").Fill().AsTemplate();
    screen.starEffect = View("Celebration").Do([](Node& node) { AddCelebration(node, 170); }).AsTemplate();
    return Stack({StarSlot(screen, 170, -195, -26, 10), StarSlot(screen, 210, 0, 8, 0),
                  StarSlot(screen, 170, 195, -26, -10)})
        .Height(230);
}

// The two references are fields of the caller's component and are bound to the nodes, so the
// component must exist before the emblem is described. The glow measures 224, less than the
// picture's 280, and lies behind it.
View CrewEmblem(const std::string& crew, Color color, Ref<Node>& logo, Ref<Node>& effect) {
    constexpr float Size = 280;
    return Stack({
        View("Glow").Do([color](Node& node) { AddCardGlow(node, Vec2(Size * 0.8f), color); }).Bind(effect),
        Popping(Picture("Atlas/Result/crew" + crew).Size(Size), 0.15f).Bind(logo),
    });
}

// Title, text and button captions start empty and are bound to the component, which has to fill
// them before the popup is shown. The popup starts hidden.
void BuildNextCrew(Node& root) {
    auto& panel = root.Add<NextCrewComponent>();
    Popup({},
          {
              Stack({CrewEmblem("Zephyros", Palette::Orange, panel._zephyrosLogo, panel._zephyrosEffect),
                     CrewEmblem("Ghost", Palette::Violet, panel._ghostLogo, panel._ghostEffect)})
                  .Height(320),
              Paragraph().TextSize(30).Bind(panel._bodyText),
              Space(4),
              MainButton({}).Named("NextTheme").TextSize(52).Bind(panel._btnNextTheme),
              SecondaryButton({}).Named("Challenge").Bind(panel._btnChallenge),
          })
        .Bind(panel._titleText, "Title")
        .Hidden()
        .BuildOn(root);
}

// The panel is bound as well as its text, so the presenter can switch off the whole block, chip
// included, when there is no mission to name.
View FailedMission(RoadGameFailPresenter& screen) {
    return Panel()
        .Named("FailedMission")
        .HugHeight()
        .Pad(32)
        .Column({Chip("raceMission"), Paragraph().TextSize(34).Bind(screen._missionText)})
        .Bind(screen._missionInfo);
}

// The comment lies inside the bubble picture. The insets leave 348 by 172 of its 440 by 220, with
// more taken on the left, the side towards the portrait.
View RidersComment(RoadGameFailPresenter& screen) {
    return Row({Popping(RiderFace(screen, 240), 0.2f),
                Picture(440, 220)
                    .Holding({Heading({}, Palette::Ink)
                                  .Named("Comment")
                                  .TextSize(31)
                                  .Restyle([](TextStyle& style) { style.lineSpacing = 1.5f; })
                                  .Fill({64, 24, 28, 24})})
                    .Bind(screen._failCharacterComment)})
        .Gap(4);
}

View Advice() {
    return Well().HugHeight().Pad(Margin).Row(
        {Icon("tip", 52, Palette::Gold), Body("resultFailAdvice", Palette::Steel).TextLeft().Height(84)});
}

} // namespace

void BuildRoadSuccess(Node& root) {
    auto& screen = root.Add<RoadGameSuccessPresenter>();
    // Only the builder is stored here; the popup is not built along with the page.
    screen._nextCrewComponentPrefab = {"NextCrew", BuildNextCrew};
    BuildResultPage(root, screen, ResultTitle(screen, true, true),
                    {
                        Space().Grow(0.4f),
                        Headline(Ribbon("resultClear"), HeadlineHeight),
                        StarArch(screen),
                        Readout("resultTime").Named("RaceTime").Width(480).Bind(screen.timerText),
                        Space(),
                        RewardBox(screen, 290),
                        Space(40),
                        Space(),
                    },
                    MainButton("resultNext", "skip").Named("Next").Bind(screen.nextButton));
}

void BuildRoadFailure(Node& root) {
    auto& screen = root.Add<RoadGameFailPresenter>();
    const auto headline = [](const char* key) {
        return Picture(700, 130).Holding({Shout(key, Palette::Paper).TextSize(76).Fill({80, 6, 80, 0})});
    };
    const View headlines =
        Ribbon({}, Raised)
            .Holding({headline("resultFailed").Named("Failed").Bind(screen._failMsgImage),
                      headline("resultMissionFailed").Named("MissionFailed").Bind(screen._missionFailMsgImage)});
    // No main action is passed, so retry becomes the big button.
    BuildResultPage(root, screen, ResultTitle(screen, false, true),
                    {
                        Space().Grow(0.8f),
                        Headline(headlines, HeadlineHeight),
                        Space(24),
                        FailedMission(screen),
                        Space(24),
                        RidersComment(screen),
                        Space(),
                        Advice(),
                        Space(12),
                    });
}

} // namespace Tessaro::Scenes
