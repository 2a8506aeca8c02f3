/*
 * Builds the race's HUD and hands its parts to one InGamePlayViewController, which is added to the
 * root before the views because they bind to its fields. Numbers are made of separate images: the
 * builders lay out empty glyphs, and the controller gives them sprites from the atlas. Parts for
 * stages and parts for challenges are bound to separate lists, so one build serves both kinds of
 * race. Health colour follows the race's state directly, and the booster ring speaks to the
 * ControlHub rather than to the controller.
 */
#include "art/effects/CanvasEffects.h"
#include "art/ui/Shapes.h"
#include "ingame/hud/BoosterProgressController.h"
#include "ingame/hud/DistancePresenter.h"
#include "ingame/hud/HealthGaugePresenter.h"
#include "ingame/hud/InGamePlayViewController.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "race/RaceAccess.h"
#include "race/bike/ControlHub.h"
#include "scenes/race/ui/RaceViews.h"

namespace Tessaro::Scenes {

namespace {

using namespace Art;
using namespace Art::Kit;
using Hud = InGamePlayViewController;

// Two atlases: the digits and signs come from this one, the booster ring and the guides from the
// other.
constexpr const char* NumberAtlas = "Atlas/HudNumbers";
constexpr const char* ControlAtlas = "Atlas/Hud";
/// The width of the block at the top, on every screen.
constexpr float TopWidth = 702;
constexpr float ReadoutHeight = 68;
constexpr float RingDiameter = 200;

/// An image that the HUD gives its sprite and its size.
View Glyph(std::string name = "Glyph") {
    return View(std::move(name), [](Node& node) { node.Add<Image>(); }).Size(0);
}

View Scaled(View view, float scale) {
    // A glyph's size comes from its sprite at run time, so numbers are made larger or smaller by
    // scaling the node around them.
    return view.Do([=](Node& node) { node.SetLocalScale(scale); });
}

View Line(Views glyphs, float gap = 0) {
    // Bottom alignment sets commas and digits of different heights on one base line. A negative
    // gap makes the glyphs overlap.
    return Row(std::move(glyphs)).HugWidth().Gap(gap).Align(Anchor::Bottom);
}

/// Digits are built from the highest down, and listed from the ones upward.
View Digit(Digits& digits) {
    // This runs when the node is built, not when the view is described, so a view used three times
    // adds three images. Built as hundreds, tens, ones, they end up with the ones at index 0 and
    // the hundreds at index 2. Adding them in another order would swap the places of the number.
    return Glyph("Digit").Do([&digits](Node& node) { digits.emplace(digits.begin(), node.Require<Image>()); });
}

/// Two digits in cells of one width, so that a running clock does not jitter.
View DigitPair(Digits& digits, float cellWidth) {
    return Line(Times(2, [&](int) { return Stack({Digit(digits)}).Size(cellWidth, 0); }));
}

View Separator(View glyph, float width) {
    // The sign gets a fixed width for the same reason as the digits: the parts beside it must not
    // shift.
    return Stack({std::move(glyph)}).Size(width, 0);
}

/// Seconds and hundredths.
View ShortTime(Digits& seconds, View colon, Digits& hundredths) {
    // The line is 64 wide before scaling: four cells of 14 and a separator of 8.
    constexpr float Cell = 14;
    return Line({DigitPair(seconds, Cell), Separator(std::move(colon), 8), DigitPair(hundredths, Cell)});
}

// For particles that are spawned later: a template without size, whose anchor says where in its
// parent it appears.
Template Effect(std::string name, Vec2 anchor, Builder particles) {
    return View(std::move(name)).Size(0).At(anchor).Do(std::move(particles)).AsTemplate();
}

// The top row.

View RaceTime(Hud& hud) {
    // Six cells of 21 and two colons of 11 make 148, which at a scale of 1.32 is about 195 and
    // fits the slab of 240.
    constexpr float Cell = 21;
    // The view is used twice, so both colons are bound to `_timeColons`.
    const View colon = Separator(Glyph().Bind(hud._timeColons), 11);
    const View clock = Line({DigitPair(hud._timeMinute, Cell), colon, DigitPair(hud._timeSecond, Cell), colon,
                             DigitPair(hud._timeMilliSecond, Cell)});
    return Slab()
        .Named("Time")
        .Size(240, ReadoutHeight)
        .At(Anchor::Left)
        .Holding({Scaled(clock, 1.32f).Bind(hud.timeView)})
        .Bind(hud.timeViewBG);
}

View LiveStars(Hud& hud) {
    // The sprites have to be loaded before the stars are described below, as these start out with
    // the "off" picture.
    hud._starOnSprite = Use<Resources>().RequireSprite("Sprites/detailStarOn");
    hud._starOffSprite = Use<Resources>().RequireSprite("Sprites/detailStarOff");
    hud.starOnEffect = Effect("StarOn", Anchor::Center, [](Node& node) { AddPressBurst(node, 80, Palette::Gold); });
    hud.starOffEffect = Effect("StarOff", Anchor::Center, [](Node& node) { AddVanishPuff(node, 44); });
    const auto star = [&](int) { return Picture(hud._starOffSprite).Named("Star").Size(58).Bind(hud._stars); };
    // The row goes into the list of stage views, together with the distance bar.
    return Line(Times(MaxStars, star)).Named("Stars").At(Anchor::Left, 244).Bind(hud._stageViews);
}

View Gold(Hud& hud) {
    // Five uses of one view give the five digits, with the comma after the second: 12,345.
    const View digit = Digit(hud._coinCounts);
    const View amount = Line({digit, digit, Glyph("Comma").Bind(hud._coinComma), digit, digit, digit}, -4);
    return Slab()
        .Named("Gold")
        .Size(182, ReadoutHeight)
        .At(Anchor::Right, -96)
        .Holding({Glyph().At(Anchor::Left, 16).Bind(hud._coinIcon), Scaled(amount, 0.78f).At(Anchor::Right, -18)})
        .Bind(hud._coinArea);
}

View PauseButton(Hud& hud) {
    return IconButton("pause")
        .Named("PauseButton")
        .At(Anchor::Right)
        .Bind(hud._pauseButton)
        .OnClick(hud, &Hud::SetPause);
}

// The bars.

Color HealthColor(int hp) {
    constexpr int Low = 20;
    constexpr int Waning = 40;
    // Both limits belong to the lower band: 20 is red, 21 and 40 are orange, 41 is green.
    return hp <= Low ? Palette::Hot : hp <= Waning ? Palette::Orange : Palette::Health;
}

View HealthBar(Hud& hud) {
    constexpr Vec2 Size{TopWidth - 16, 36};
    constexpr Vec2 Inside{Size.x - 3 * InkBorder, Size.y - 2 * InkBorder};
    // How far the slanted border shifts sideways over the height of the fill. The fill has to lean
    // by the same amount to run parallel to it.
    constexpr float Lean = Slant * Inside.y;
    hud.damageEffect = Effect("Damage", Anchor::Center, [](Node& node) { AddPressBurst(node, 110, Palette::Hot); });

    // Runs on the fill's own node once its Graphic exists. The colour is tied to CurrentHp here,
    // while the shape is left to the gauge presenter, so the race's state must be there when the
    // HUD is built.
    const auto presentHealth = [&hud](Node& node) {
        Graphic& fill = node.Require<Graphic>();
        // The bottom corners move left by the lean and turn the rectangle into a slanted bar. That
        // shifts its middle by half the lean, which the offset of Lean / 2 further down takes
        // back.
        fill.SetWarp({.bottomLeft = {-Lean, 0}, .bottomRight = {-Lean, 0}});
        Play().CurrentHp.Subscribe(fill, [&fill](int hp) { fill.SetColor(HealthColor(hp)); });

        auto& gauge = node.Add<HealthGaugePresenter>();
        // The limits match the warp above, so the gauge works with the same slant that the bar
        // starts with.
        gauge.bottomLeftLimit = gauge.bottomRightLimit = -Lean;
        gauge._centerPosition = Curve::Constant(0.5f);
        hud._healthPresenter = gauge;
    };
    // A child of the fill, so that the controller has a node within the bar from which to place
    // effects.
    const View endMarker = Block(Palette::Paper).Size(6, Inside.y).Bind(hud._healthBaseEffectTransform);
    return Slab()
        .Named("Health")
        .Size(Size.x, Size.y)
        .At(Anchor::TopRight, -4, -88)
        .Holding({
            Block(Palette::Health)
                .Size(Inside.x, Inside.y)
                .At(Anchor::Center, Lean / 2)
                .Holding({endMarker})
                .Do(presentHealth),
            Picture("Atlas/Hud/heart").At(Anchor::Left, -18),
        });
}

View DistanceBar(Hud& hud) {
    constexpr float TrackMargin = 15;
    return View("Distance")
        .Size(TopWidth - 8, 40)
        .At(Anchor::Top, -4, -132)
        .Bind(hud._stageViews)
        .Do([&hud](Node& node) {
            // The parts bind to fields of the presenter, and that exists only once the node does.
            // They are therefore described and added inside this callback rather than through
            // Holding.
            auto& bar = node.Add<DistancePresenter>();
            hud._distancePresenter = bar;
            // Marker and effects are templates: the presenter can place as many as the road calls
            // for.
            bar.checkPointMarker =
                Disc(Palette::Paper, 28).Named("CheckPoint").At(Anchor::Left).Pivot(Anchor::Center).AsTemplate();
            bar.headEffect = Stack({Glow(Palette::Cool, 84)}).Named("Head").AsTemplate();
            bar.passingEffect =
                Effect("Passing", Anchor::Left, [](Node& burst) { AddPressBurst(burst, 90, Palette::Health); });

            // The bar keeps the icon's own width clear of its left end, so the picture overhangs a narrow holder.
            for (const View& part : {
                     Shaped("Track", Palette::Ink, {.radius = ShapeStyle::Round}).Wide(TrackMargin - 4).Height(16),
                     Block(Palette::Cool).Size(0, 8).At(Anchor::Left, TrackMargin).Bind(bar._progress),
                     Picture("Atlas/Hud/finish").At(Anchor::Right, 4),
                     Stack({Picture("Atlas/Hud/rider")})
                         .Size(TrackMargin)
                         .At(Anchor::Left)
                         .Pivot(Anchor::Center)
                         .Bind(bar._bike),
                 })
                part.AddTo(node);
        });
}

// Below the bars.

View Score(Hud& hud) {
    // Seven digits with two commas, as in 1,234,567. As the list starts at the ones, the millions
    // are at index 6.
    const View digit = Digit(hud._scoreDigits);
    const View points = Line({digit, Glyph("Comma").Bind(hud._scoreMillionComma), digit, digit, digit,
                              Glyph("Comma").Bind(hud._scoreThousandComma), digit, digit, digit},
                             -3);
    // Takes nearly the same place as the distance bar. The two do not clash as long as just one of
    // the lists, challenge views or stage views, is shown.
    return Slab()
        .Named("Score")
        .Size(390, 76)
        .At(Anchor::Top, 0, -134)
        .Holding({Heading("raceScore", Palette::Cool).TextSize(30).HugWidth().At(Anchor::Left, 26),
                  Scaled(points, 1.05f).At(Anchor::Right, -22)})
        .Bind(hud._scoreArea)
        .Bind(hud._challangeViews);
}

/// A digit of the mission's count, from which a golden copy swells and fades at each change.
View CountDigit(Hud& hud) {
    const auto fade = [](Node& echo, float alpha) { echo.Require<Graphic>().SetAlpha(alpha); };
    // The clip finds the copy by the name "Echo", so the name here and that of the child below
    // must agree. In 0.4 seconds it grows to 2.4 times its size while its alpha falls from 1 to 0.
    const Clip swell = Clip(0.4f).Scale("Echo", {{0, 1}, {0.4f, 2.4f}}).Drive("Echo", {{0, 1}, {0.4f, 0}}, fade);
    return Digit(hud._missionCounts).Holding({Glyph("Echo").Fill().Tint(Palette::Gold)}).Do([swell](Node& node) {
        node.Add<Animator>(swell);
    });
}

View MissionCounter(Hud& hud) {
    // The target's digits do not change during a mission's count, so they come without the echo
    // that CountDigit adds.
    const View target = Digit(hud._missionMaxCounts);
    const View count = Line(
        {CountDigit(hud), CountDigit(hud), CountDigit(hud), Glyph().Bind(hud._missionSlash), target, target, target},
        -2);
    // The timer hangs outside the slab: 170 wide and moved 166 past the right edge, it overlaps by
    // 4 so that the borders join. It starts hidden.
    const View timer = ShortTime(hud._missionTimerSec, Glyph().Bind(hud._missionTimerColons), hud._missionTimerMSec);
    return Slab()
        .Named("Mission")
        .Size(250, ReadoutHeight)
        .At(Anchor::TopLeft, 0, -184)
        .Holding({
            Icon("flag", 36, Palette::Gold).At(Anchor::Left, 22),
            Scaled(count, 1.35f).At(Anchor::Right, -16),
            Slab(Palette::Hot)
                .Named("MissionTimer")
                .Size(170, ReadoutHeight)
                .At(Anchor::Right, 166)
                .Holding({Scaled(timer, 1.75f)})
                .Bind(hud._missionTimer)
                .Hidden(),
        })
        .Bind(hud._missionArea);
}

/// `side` is the screen's edge that it comes in from.
View SidePanel(Words name, Color color, View time, Vec2 side) {
    constexpr float Overhang = 20;
    // On the left `outward` is -1, so the slab moves 20 to the left, off the screen, and its texts
    // move 6 to the right, towards the middle of what is still visible. On the right the signs
    // turn round.
    const float outward = side == Anchor::Left ? -1 : 1;
    return Stack({Slab()
                      .Size(200, 96)
                      .At(side, outward * Overhang)
                      .Holding({
                          Heading(std::move(name), color).TextSize(28).At(Anchor::Top, -outward * 6, -8),
                          Scaled(std::move(time), 1.7f).At(Anchor::Center, -outward * 6, -17),
                      })})
        .Size(200, 96)
        .At(side, 0, -110);
}

View DriftPanel(Hud& hud) {
    const View time = ShortTime(hud._driftTimeInfoSecs, Glyph().Bind(hud._driftTimeInfoColon), hud._driftTimeInfoMSecs);
    return SidePanel("raceDrift", Palette::Cool, time, Anchor::Left).Named("DriftPanel").Bind(hud._driftTimeInfoArea);
}

View BoostPanel(Hud& hud) {
    // The same clock as the drift panel's, bound to the booster's own fields, so the two can run
    // at once.
    const View time =
        ShortTime(hud._boosterTimeInfoSecs, Glyph().Bind(hud._boosterTimeInfoColon), hud._boosterTimeInfoMSecs);
    return SidePanel("raceBoost", Palette::Gold, time, Anchor::Right)
        .Named("BoostPanel")
        .Bind(hud._boosterTimeInfoArea);
}

// Within the thumb's reach.

View Speed(Hud& hud) {
    // The three digits form a line of their own, because they overlap by 8 while the unit overlaps
    // them by 6.
    const View digits = Line(Times(3, [&](int) { return Digit(hud._speedNumbers); }), -8);
    const View speed = Line({digits, Glyph().Bind(hud._speedUnit)}, -6);
    return Scaled(speed, 1.15f).Named("Speed").At(Anchor::BottomLeft, Margin + 16, Margin + 8);
}

Clip Shaking(float seconds, float degrees, float swell) {
    return Clip(seconds)
        .Loop()
        .Rotation("", {{0, {0, 0, -degrees}}, {seconds / 2, {0, 0, degrees}}, {seconds, {0, 0, -degrees}}})
        .Scale("", {{0, swell}});
}

View BoosterRing(Hud& hud, ControlHub& controls) {
    constexpr float CapRadius = 76;
    // The strong shake is three times as fast as the weak one and swings 7 degrees instead of 4.
    hud._boosterWeakShakeAnim = Shaking(0.3f, 4, 1.05f);
    hud._boosterStrongShakeAnim = Shaking(0.1f, 7, 1.1f);
    hud.boosterMaxEffect =
        Effect("Flames", Anchor::Center, [](Node& node) { AddGaugeFlames(node, RingDiameter / 2 - 8, Palette::Gold); });

    // Builds the ring's inside on its node. As with the distance bar, the parts need the
    // component's fields and so are added here. Button and Animator are put on the same node, so
    // the ring is pressed and shaken as a whole.
    const auto build = [&hud](Node& node) {
        auto& ring = node.Add<BoosterProgressController>();
        hud._boosterProgressController = ring;
        ring._spriteAtlas = SpriteAtlas(ControlAtlas);
        node.Add<Animator>();
        node.Add<Button>();

        // The cap sits at the top of the ring, 76 from the centre. It is used twice: one marks the
        // start and stays, the other lies in a holder of its own, so turning the holder carries it
        // round to the end of the fill.
        const View cap = Picture(26, 26).At(Anchor::Center, 0, CapRadius).Bind(ring._pointImages);
        for (const View& part :
             {Glyph("Dial").Fill().Bind(ring._bgImage), Glyph("Fill").Fill().Bind(ring._progressImage), cap,
              Stack({cap}).Bind(ring._endPoint)})
            part.AddTo(node);
        // Has to come after the loop, because `_progressImage` is bound only when its view is
        // added.
        ring._progressImage->SetFillMode(FillMode::Clockwise);
    };
    // The pivot is the ring's centre, so half the diameter is added to keep the rim Margin + 6
    // from both edges. Shaking then turns and swells about the centre.
    constexpr float FromEdge = Margin + 6 + RingDiameter / 2;
    return View("BoosterRing", build)
        .Size(RingDiameter)
        .At(Anchor::BottomRight, -FromEdge, FromEdge)
        .Pivot(Anchor::Center)
        .OnClick(controls, [&controls] { controls.SetIsTurnOnBooster(true); });
}

View TapGuide(Hud& hud) {
    const auto arrow = [&](Vec2 side, float x, float degrees) {
        return Picture(130, 150).At(side, x, 340).Pivot(Anchor::Center).Turned(degrees).Bind(hud._controlTabImages);
    };
    // One picture serves both sides: the right one is turned by 180 degrees. With the pivot in the
    // centre the turn leaves it in place, and the two stand 100 from their edges.
    return Stack({arrow(Anchor::BottomLeft, 100, 0), arrow(Anchor::BottomRight, -100, 180)})
        .Named("TapGuide")
        .Bind(hud._controlTapGroup);
}

View SwipeGuide(Hud& hud) {
    return Picture(340, 64)
        .Named("SwipeGuide")
        .Holding({Stack({Picture(76, 76).Named("Handle").Bind(hud._controlSwipeHandle)}).Wide(32)})
        .Bind(hud._controlSwipeBg)
        .Do([&hud](Node& node) {
            // The slider runs from -1 to 1, so its middle, 0, stands for no swipe. The handle has
            // to be bound by now, as the next line takes its rect.
            hud._controlSwipeSlider = node.Add<Slider>(-1.0f, 1.0f);
            hud._controlSwipeSlider->handle = hud._controlSwipeHandle->GetRect();
        })
        .Hidden();
}

} // namespace

// The controller comes first and is then filled by the parts. The guides, panels, speed and grades
// let touches through to the steering, while the pause button and the booster ring have to receive
// them. The ring is listed last, so that nothing else in the stack lies over it.
void BuildHud(Node& root, ControlHub& controls) {
    auto& hud = root.Add<Hud>();
    hud._numberImageAtlas = SpriteAtlas(NumberAtlas);
    hud._controlSpriteAtlas = SpriteAtlas(ControlAtlas);

    const View topRow = Stack({RaceTime(hud), LiveStars(hud), Gold(hud), PauseButton(hud)});
    const View top = Stack({View(topRow).Height(TouchSize).At(Anchor::Top), HealthBar(hud), DistanceBar(hud),
                            Score(hud), MissionCounter(hud)});
    Stack({
              Stack({TapGuide(hud), SwipeGuide(hud), DriftPanel(hud), BoostPanel(hud), Speed(hud)}).PassTouches(),
              View("Grades").Size(0).At(Anchor::Top, 0, -360).PassTouches().Bind(hud._evalGroup),
              View(top).Size(TopWidth, 260).At(Anchor::Top, 0, -Margin),
              BoosterRing(hud, controls),
          })
        .Safe()
        .BuildOn(root);
}

} // namespace Tessaro::Scenes
