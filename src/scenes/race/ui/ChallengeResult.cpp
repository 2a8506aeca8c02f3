/*
 * Builds the page that closes a challenge: a ribbon, a grid of tallies, the total score and the
 * prizes. The views here decide layout and starting look and bind their nodes to the fields of one
 * ChallengeFinishPresenter, which supplies texts and effects. The shared result page puts the
 * sections in a column. One part acts for itself: the goal shown in place of a box follows the
 * presenter's box status.
 */
#include "art/effects/CanvasEffects.h"
#include "art/ui/Shapes.h"
#include "ingame/results/ChallengeFinishPresenter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/common/MessagePopups.h"
#include "scenes/race/ui/ResultViews.h"

namespace Tessaro::Scenes {

using namespace Art;
using namespace Art::Kit;

namespace {

using Screen = ChallengeFinishPresenter;

/// A line of the tally. The count lights it while it is there, and leaves a tick.
View Tally(const char* key, const std::string& icon, Color color, Screen::Stage& stage) {
    // The effect is one node with the mask and the tick inside, so showing that node brings up
    // both together.
    const View effect =
        Stack({Shaped("mask", Palette::Cool.WithAlpha(0.45f), {.slant = Slant}).Fill(InkBorder),
               Popping(Icon("done", 30, Palette::Health).At(Anchor::Right, -38).Pivot(Anchor::Center))});
    // The key serves twice, as the node's name and as the text of the title. The value starts
    // empty and is filled through `stage.text`.
    return Slab().Named(key).Holding({
        View(effect).Bind(stage.effect).Hidden(),
        Icon(icon, 40, color).At(Anchor::Left, 26),
        Note(key).TextLeft().Width(210).At(Anchor::TopLeft, 84, -8).Bind(stage.titleText),
        Heading({}, Palette::Steel)
            .Named("Value")
            .TextSize(34)
            .TextLeft()
            .Width(210)
            .At(Anchor::BottomLeft, 82, 4)
            .Bind(stage.text),
    });
}

// Each cell is bound to a stage of its own, so moving a line here changes its place on the page
// and not which figure it shows. The eight entries fill two columns of four.
View Tallies(Screen& screen) {
    return Grid(2, {350, 84},
                {
                    Tally("resultDistance", "road", Palette::Paper, screen._distance),
                    Tally("resultRideTime", "timer", Palette::Paper, screen._time),
                    Tally("resultDriftTime", "wind", Palette::Cool, screen._driftTime),
                    Tally("resultBoosterTime", "bolt", Palette::Gold, screen._boosterTime),
                    Tally("resultPerfect", "sparkles", Palette::Gold, screen._perfect),
                    Tally("resultAwesome", "star", Palette::Cool, screen._awesome),
                    Tally("resultNice", "check", Palette::Health, screen._nice),
                    Tally("resultKnockDowns", "cone", Palette::Hot, screen._knockDown),
                },
                2);
}

// The score gets the room that the heading leaves, since the heading is no wider than its text.
// The celebration is built along with the slab but starts hidden, so that it does not play before
// the score is there.
View Score(Screen& screen) {
    return Slab()
        .Named("TotalScore")
        .Size(600, 124)
        .Pad(44, 0)
        .Row({
            Heading("raceScore", Palette::Cool).HugWidth(),
            Shout().Named("Value").TextSize(88).TextRight().Bind(screen._scoreText),
            View("Celebration")
                .At(Anchor::Center)
                .Do([](Node& node) { AddCelebration(node, 330); })
                .Bind(screen._scoreEffect)
                .Hidden(),
        });
}

// The box starts in a dull, half-clear tint with its glints hidden, the look of one not yet
// earned. The count hangs 44 below the frame, so the row that holds the box needs spare height.
// The whole stack is one button, and the info icon marks it as such without a click handler of its
// own.
View RainbowBoxes(Screen& screen) {
    constexpr float Size = 120;
    constexpr Color Unearned{0.45f, 0.47f, 0.6f, 0.6f};
    return Tappable(Stack({
                        View("Glints")
                            .Do([](Node& node) { AddGlints(node, Vec2(Size)); })
                            .Bind(screen._rainbowBoxEffect)
                            .Hidden(),
                        Picture(Size, Size).Tint(Unearned).Bind(screen._rainbowBoxImage),
                        Icon("info", 34, Palette::Steel).At(Anchor::TopRight, 12, 6),
                        Heading().Outlined().At(Anchor::Bottom, 0, -44).Bind(screen._rainbowBoxCountText),
                    }))
        .Named("RainbowBox")
        .Size(Size)
        .OnClick(screen, &Screen::OnClickRainbowBox);
}

/// Stands in the place of a box that the score did not earn.
View BoxGoal(const Screen& screen) {
    return Column(
               {Picture("Sprites/box/imgBronzebox").Size(130).Faded(0.35f), Paragraph("resultNoBox", Palette::Slate)})
        .Named("BoxGoal")
        .Width(360)
        .Do([&screen](Node& node) {
            // The goal is switched with each status that arrives: EMPTY shows it and other values
            // hide it again. The lambda keeps a reference to the node, so the subscription is
            // given that node as its owner.
            screen.Status().Subscribe(
                node, [&node](Screen::BoxStatus status) { node.SetActive(status == Screen::BoxStatus::EMPTY); });
        });
}

} // namespace

// The presenter is added before the views, because they bind to its fields.
void BuildChallengeResult(Node& root) {
    auto& screen = root.Add<Screen>();
    screen._rainbowBoxPopupPrefab = Use<Templates>().Require(DefaultPopupPath);
    // The reward box and the goal lie in the same place, and the status decides whether the goal
    // shows. The row is 220 high, the size passed to the reward box; the rainbow box of 120 leaves
    // 50 above and below it, enough for the count that hangs 44 under it.
    const View prizes = Stack({RewardBox(screen, 220), BoxGoal(screen), RainbowBoxes(screen).At(Anchor::Right, -30)});
    BuildResultPage(root, screen, ResultTitle(screen, true, false),
                    {
                        Space().Grow(0.5f),
                        Headline(Ribbon("resultTitle").TextSize(80), 120),
                        Tallies(screen),
                        Score(screen),
                        Space(),
                        View(prizes).Height(220),
                        Space(30),
                        Space(),
                    });
}

} // namespace Tessaro::Scenes
