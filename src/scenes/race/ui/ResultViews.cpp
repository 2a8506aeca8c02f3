/*
 * Supplies the frame and the shared pieces of the result pages. BuildResultPage sets up the
 * presenter's assets, stacks the header, the given body and the ways out over a dimmed race, and
 * adds the page's fade. The pieces bind their nodes to the presenter they are given, and those
 * that depend on the reward box subscribe to its status, so the presenter changes one value and
 * the views follow by themselves.
 */
#include "scenes/race/ui/ResultViews.h"

#include "art/effects/CanvasEffects.h"
#include "art/ui/Shapes.h"
#include "ingame/results/BaseFinishPresenter.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/common/MessagePopups.h"

namespace Tessaro::Scenes {

using namespace Art;
using namespace Art::Kit;
using BoxStatus = BaseFinishPresenter::BoxStatus;

namespace {

constexpr float WayOutHeight = 120;

/// Lets the view's look follow the state of the box.
View Following(const BaseFinishPresenter& screen, View view, std::function<void(Node&, BoxStatus)> show) {
    // The screen is held by reference, so it must still exist when the view is built. The handler
    // keeps the node by reference too, while the function itself is copied into it.
    return view.Do([&screen, show = std::move(show)](Node& node) {
        screen.Status().Subscribe(node, [&node, show](BoxStatus status) { show(node, status); });
    });
}

View WhileClosed(const BaseFinishPresenter& screen, View view) {
    return Following(screen, std::move(view),
                     [](Node& node, BoxStatus status) { node.SetActive(status == BoxStatus::CLOSED); });
}

View GoldEarned(BaseFinishPresenter& screen) {
    return Slab()
        .Named("GoldEarned")
        .Height(72)
        .HugWidth()
        .Gap(6)
        .Pad(22, 0)
        .Row({
            Picture(44, 61).Bind(screen._coinIcon),
            Heading(Raw("+"), Palette::Gold).HugWidth(),
            Heading().Named("Amount").TextSize(46).Width(0).Bind(screen._coinText),
        });
}

/// A small button with its caption under its icon.
View SideAction(std::string name, Words caption) {
    const View face = Column({Picture(48, 48), Heading(std::move(caption), Palette::Ink).TextSize(26)}).Gap(0);
    return SlabButton(Palette::Paper, {face}).Named(std::move(name)).Size(176, WayOutHeight);
}

// Retry changes its look with the main action but keeps its name and its binding, so the presenter
// need not know which form it got. The main action, if there is one, comes last in the row.
View WaysOut(BaseFinishPresenter& screen, std::optional<View> mainAction) {
    constexpr float WaitingAlpha = 0.45f;
    View retry = mainAction ? SideAction("Retry", "resultRetry") : MainButton("resultRetry", "retry").Named("Retry");
    Views buttons{SideAction("Home", "raceHome").Bind(screen.homeButton), retry.Bind(screen.retryButton)};
    if (mainAction) buttons.push_back(*mainAction);
    // The row starts opaque; Faded is there for the UiGroup that the handler requires. While the
    // status is DECIDE the handler changes the alpha of the row and nothing else.
    return Following(screen, Row(std::move(buttons)).Gap(6).Faded(1), [](Node& node, BoxStatus status) {
        node.Require<UiGroup>().alpha = status == BoxStatus::DECIDE ? WaitingAlpha : 1;
    });
}

// Showing takes 0.2 seconds and starts from an alpha of 0.1, hiding takes half as long and ends at
// 0.
AnimatorController PageMotion() {
    const auto fade = [](Node& node, float alpha) { node.Require<UiGroup>().alpha = alpha; };
    return AnimatorController({{"Show", Clip(0.2f).Drive("", {{0, 0.1f}, {0.2f, 1}}, fade)},
                               {"Hide", Clip(0.1f).Drive("", {{0, 1}, {0.1f, 0}}, fade)}});
}

/// A hop and a wiggle now and then, as if something inside wanted out.
Clip Restless() {
    // Both tracks are at rest until 0.5 and again from 1.0 on, so in a loop of 1.6 seconds the box
    // stays still for 1.1 seconds between wiggles. Starting and ending at zero also keeps the loop
    // free of a jump.
    return Clip(1.6f)
        .Loop()
        .Position("", {{0.5f, Vec3(0)}, {0.7f, {0, 26, 0}}, {0.9f, Vec3(0)}})
        .Rotation("", {{0.5f, Vec3(0)}, {0.62f, {0, 0, 7}}, {0.76f, {0, 0, -7}}, {0.9f, {0, 0, 3}}, {1, Vec3(0)}});
}

} // namespace

void BuildResultPage(Node& root, BaseFinishPresenter& screen, View title, Views body, std::optional<View> mainAction) {
    screen._popupPrefab = screen._challengeOpenPopupPrefab = Use<Templates>().Require(BasicPopupPath);
    screen._spriteAtlas = SpriteAtlas("Atlas/Result");
    screen._faceSpriteNames = {"imgFaceMW@3x", "imgFaceSL@3x", "imgFaceJH@3x"};

    // The second Holding adds the ways out below the body. The width counts a margin on both
    // sides, so that ContentWidth remains for the header's divider and the rest.
    const View column = SafeColumn({Row({std::move(title), GoldEarned(screen)}).Height(88),
                                    Picture(ContentWidth, 8).Bind(screen._headerDivider)})
                            .Holding(std::move(body))
                            .Holding({WaysOut(screen, std::move(mainAction))})
                            .Gap(12)
                            .Width(ContentWidth + 2 * Margin);
    // Faded gives the page the UiGroup that both clips of PageMotion require.
    Stack({Dimmer(0.72f), column}).Faded(1).BuildOn(root);
    root.Add<Animator>(PageMotion());
}

// Without a road the name is a fixed caption and _mapName stays unbound.
View ResultTitle(BaseFinishPresenter& screen, bool withFace, bool withRoad) {
    View name = withRoad ? Heading().Bind(screen._mapName) : Heading("resultChallenge");
    const View names =
        Column({Body({}, Palette::Cool).TextLeft().Bind(screen._themeName), name.TextSize(42).TextLeft()}).Gap(-6);
    return withFace ? Row({RiderFace(screen, 88), names}) : names;
}

// Binds _faceImage on each call, so a page should hold one portrait. That is why the failure page
// asks for a title without a face and shows a larger one beside the comment.
View RiderFace(BaseFinishPresenter& screen, float size) {
    const View face = Picture(0, 0).Fill(InkBorder).Bind(screen._faceImage);
    return Shaped("Portrait", Palette::Cool, {.radius = 6, .border = InkBorder, .borderColor = Palette::Ink})
        .Size(size)
        .Holding({face});
}

View Headline(View ribbon, float height) {
    // Wide enough for the widest screen.
    constexpr float Width = 1400;
    // The band reaches full width at 0.2 seconds while it is 12 percent too tall, 168 for a height
    // of 150, and then settles.
    const Clip sweep = Clip(0.35f).Stretch("", {{0, {1, 0, 1}}, {0.2f, {1, 1.12f, 1}}, {0.35f, Vec3(1)}});
    return Stack({ribbon.Size(Width, height)}).Height(height).Do([sweep](Node& node) { node.Add<Animator>(sweep); });
}

View RewardBox(BaseFinishPresenter& screen, float size) {
    constexpr float HintHeight = 44;
    // The animator is added on CLOSED and required on OPENED, so the box has to pass through
    // CLOSED first. Other states leave the picture as it is.
    const View picture = Following(screen, Picture(size, size).Bind(screen.boxImage), [](Node& node, BoxStatus status) {
        if (status == BoxStatus::CLOSED) {
            node.Add<Animator>(Restless());
        } else if (status == BoxStatus::OPENED) {
            // Stop the animator before resetting the pose, or it could write the pose again.
            // Without the reset, a box opened 0.7 seconds into the loop would stay 26 above its
            // place.
            node.Require<Animator>().SetEnabled(false);
            node.SetLocalPose({});
        }
    });
    const View glints = View("Glints").Do([size](Node& node) { AddGlints(node, Vec2(size)); });
    const View box = Tappable(Stack({picture, WhileClosed(screen, glints)}));
    // The rays reach far beyond the room, 986 across for a size of 290, and the hint hangs below
    // its bottom edge. Neither adds to the size, so the page has to leave space under the box for
    // the hint.
    return Stack({
                     WhileClosed(screen, Stack({Rays(Palette::Gold.WithAlpha(0.22f), 3.4f * size)})),
                     Popping(box).Named("ResultBox").Size(size).Bind(screen.boxButton).Hidden(),
                     WhileClosed(screen, Pulsing(Body("resultTapBox").Width(420).At(Anchor::Bottom, 0, -HintHeight))),
                 })
        .Size(size);
}

} // namespace Tessaro::Scenes
