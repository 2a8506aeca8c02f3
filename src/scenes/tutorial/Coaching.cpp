/*
 * Supplies the views that teach the player to steer: speech cards, buttons, a pointing hand,
 * highlights, looping gesture demos and the chooser between two controls. The demos join two
 * halves by name: PropsOf and Demo name the nodes inside a drawn phone, and the clips animate them
 * by paths such as "Finger/Hand", so a renamed node must be renamed in its clip too. Views that
 * need a script fill refs supplied by the caller. Several views start hidden, for their user to
 * show.
 */
#include "scenes/tutorial/Coaching.h"

#include "art/ui/Shapes.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Tessaro::Scenes::Coaching {

using namespace Art;
using namespace Art::Kit;
using namespace Ui::Tutorial;

namespace {

View Drawing(const std::string& name) {
    return Picture("Sprites/tutorial/" + name);
}

// The clip's paths start at the node that gets the animator, and an empty path means that node
// itself. Real time keeps the loops going when game time is slowed or stopped.
View Playing(View view, Clip clip) {
    return view.Do([clip](Node& node) { node.Add<Animator>(clip, TimeBase::Real); });
}

// Like SetFill, it is handed to Clip::Drive as the setter for an animated value, so the node at
// the driven path must have a Graphic.
void SetAlpha(Node& node, float alpha) {
    node.Require<Graphic>().SetAlpha(alpha);
}

void SetFill(Node& node, float amount) {
    node.Require<Graphic>().SetFillAmount(amount);
}

// The gestures. Places are from the middle of the phone.

constexpr float ThumbLevel = -104;
constexpr float RiderLevel = -30;

/// A value that is `on` during each of the spans, and `off` between them.
Clip::Keys<float> During(std::initializer_list<Vec2> spans, float on, float off) {
    // The time taken to change before and after a span. The span 0.3 to 1.6 with values 0.5 and 0
    // gives the keys 0.18: 0, 0.3: 0.5, 1.6: 0.5 and 1.72: 0. For the keys to stay in order, spans
    // must be given in order and stand at least 0.24 apart.
    constexpr float Edge = 0.12f;
    Clip::Keys<float> keys;
    for (const Vec2 span : spans)
        keys.insert(keys.end(), {{span.x - Edge, off}, {span.x, on}, {span.y, on}, {span.y + Edge, off}});
    return keys;
}

/// A loop in which the finger is down during each of the spans.
Clip Touching(float seconds, std::initializer_list<Vec2> spans) {
    // The hand shrinks to 0.92 as it presses and grows to 1.15 when lifted, while the touch mark
    // swells from nothing.
    return Clip(seconds)
        .Loop()
        .Linear()
        .Scale("Finger/Hand", During(spans, 0.92f, 1.15f))
        .Scale("Finger/Touch", During(spans, 1, 0));
}

// Turns keys of x alone into positions at one height.
Clip::Keys<Vec3> Along(float level, const Clip::Keys<float>& xs) {
    Clip::Keys<Vec3> keys;
    for (const auto& [time, x] : xs)
        keys.push_back({time, {x, level, 0}});
    return keys;
}

/// The rider leans to the left and then to the right.
Clip Weaving(Clip clip) {
    constexpr Vec3 Lean{0, 0, 24};
    constexpr Vec3 Upright{0};
    // The rider leans while it slides and is upright while it rests at the left from 1.9 to 2.3.
    // It ends at x 18, where it began, so the loop closes without a jump. The last key is at 3.9,
    // so the clip passed in must be at least that long.
    return clip.Position("Rider", Along(RiderLevel, {{0.4f, 18}, {1.7f, -34}, {2.3f, -34}, {3.7f, 18}}))
        .Rotation("Rider", {{0.3f, Upright},
                            {0.7f, Lean},
                            {1.6f, Lean},
                            {1.9f, Upright},
                            {2.3f, Upright},
                            {2.7f, -Lean},
                            {3.6f, -Lean},
                            {3.9f, Upright}});
}

Clip TapClip() {
    constexpr Vec2 Left{0.3f, 1.6f};
    constexpr Vec2 Right{2.3f, 3.6f};
    // The same spans press the finger and light the halves. The finger is up by 1.72 and starts
    // down again at 2.18, so it crosses over between 1.75 and 2.1 without touching.
    return Weaving(Touching(4, {Left, Right}))
        .Position("Finger", Along(ThumbLevel, {{0.1f, -74}, {1.75f, -74}, {2.1f, 62}, {3.7f, 62}, {4, -74}}))
        .Drive("Left", During({Left}, 0.5f, 0), SetAlpha)
        .Drive("Right", During({Right}, 0.5f, 0), SetAlpha);
}

Clip SwipeClip() {
    // A single span keeps the finger down while it slides to either side. It returns to the middle
    // from 3.7, as it lifts.
    return Weaving(Touching(4, {{0.2f, 3.6f}}))
        .Position("Finger", Along(ThumbLevel, {{0.3f, 0}, {0.8f, -72}, {1.6f, -72}, {2.7f, 66}, {3.7f, 66}, {4, 0}}));
}

Clip BoostClip() {
    constexpr Vec2 Boost{2.2f, 3.4f};
    constexpr Vec3 Low{-62, ThumbLevel, 0};
    constexpr Vec3 High{-62, 70, 0};
    constexpr Vec3 Behind{0, RiderLevel, 0};
    constexpr Vec3 Ahead{0, RiderLevel + 56, 0};
    // The finger holds until the ring is full at 1.9, then flicks up and lets go at 2.15 on the
    // way. From 2.2 to 3.4 the ring drains while the wind blows and the rider shoots 56 units
    // ahead.
    return Touching(4, {{0.2f, 2.15f}})
        .Position("Finger", {{1.9f, Low}, {2.2f, High}, {3.2f, High}, {3.8f, Low}})
        .Drive("Ring/Fill", {{0.2f, 0}, {1.9f, 1}, {Boost.x, 1}, {Boost.y, 0}}, SetFill)
        .Drive("Flick", During({{1.7f, 2.8f}}, 1, 0), SetAlpha)
        .Scale("Rider/Wind", During({Boost}, 1, 0))
        .Position("Rider", {{Boost.x, Behind}, {2.6f, Ahead}, {Boost.y, Ahead}, {4, Behind}});
}

// Gives the parts of the phone that belong to one gesture. Boost leaves the switch and takes the
// return below it.
Views PropsOf(Gesture gesture) {
    const auto half = [](const char* name, float x) {
        return Shaped(name, Palette::Gold, {.radius = 16}).Size(114, 308).At(Anchor::Center, x);
    };
    switch (gesture) {
    case Gesture::Tap:
        return {half("Left", -58), half("Right", 58), Icon("back", 44).At(Anchor::Center, -84, -40),
                Icon("next", 44).At(Anchor::Center, 84, -40)};
    case Gesture::Swipe: return {Drawing("track").Size(216, 44).At(Anchor::Center, 0, ThumbLevel)};
    case Gesture::Boost: break;
    }
    // The flick mark shares x -62 with the finger's path in BoostClip, so the finger moves along
    // it.
    return {Drawing("flick").Named("Flick").At(Anchor::Center, -62, 10),
            RingGauge(Palette::Cool, 78).Named("Ring").At(Anchor::Center, 68, -108),
            Picture("Sprites/bolt").Size(38).At(Anchor::Center, 68, -108)};
}

// The finger must already be in the phone's tree, which is why Demo calls this after Holding.
// Boost gets no animator of this kind.
void MarkHand(Node& phone, Gesture gesture) {
    if (gesture == Gesture::Swipe) phone.Add<SwipeAnimator>();
    if (gesture != Gesture::Tap) return;
    auto& tap = phone.Add<TapAnimator>();
    tap._handImage = phone.Find("Finger/Hand")->Require<Graphic>();
    tap._TapEffect = phone.Find("Finger/Touch")->Require<Graphic>();
}

// The chooser.

View Option(const char* name, Gesture gesture, Words how, Ref<Button>& button, Ref<Label>& title, Ref<Graphic>& mark) {
    const View lit =
        Shaped("Mark", Palette::Gold, {.radius = 22, .border = 8, .borderColor = Palette::Gold, .fillAlpha = 0.14f});
    const View content = Column(
        {Title().TextSize(48).Bind(title), Demo(gesture), Space(14), Body(std::move(how)).TextSize(26).Height(72)});
    // The mark is held first, so it lies behind the content, which shows the demo and the text in
    // front of it.
    return Tappable(Well().Holding({View(lit).Bind(mark), View(content).Wide(Spacing).Gap(8)}))
        .Named(name)
        .Height(550)
        .Pad(0)
        .Bind(button);
}

} // namespace

// Starts hidden and lets touches through, so it can cover the game without taking input.
// SpeedArrows and Cheer are built on it.
View Sheet(std::string name, Views children) {
    return Stack(std::move(children)).Named(std::move(name)).PassTouches().Hidden();
}

// The depth counts downward to the view's middle, not to its top edge.
View FromTop(View view, float depth, float x) {
    return view.At(Anchor::Top, x, -depth).Pivot(Anchor::Center).Safe();
}

// The level counts upward from the bottom, again to the view's middle.
View FromBottom(View view, float level, float x) {
    return view.At(Anchor::Bottom, x, level).Pivot(Anchor::Center).Safe();
}

View Speech(Speaker speaker) {
    // The card is laid out around this width. The portrait is 14 wider and shifted 7 to the left,
    // so it spills 7 over either side, and the words begin 18 beyond it.
    constexpr float PortraitWidth = 196;
    const bool isCoach = speaker == Speaker::Coach;
    const View words = Body({}, Palette::Ink).Named("Speech").TextSize(30).TextLeft();
    const View card =
        Shaped("Card", Palette::Paper, {.radius = 20, .border = InkBorder, .borderColor = Palette::Ink, .lip = 10});
    return Popping(
               View(card)
                   .Size(CardWidth, SpeechHeight)
                   .Holding({
                       Shaped("Backing", isCoach ? Palette::Cool : Palette::Violet, {.radius = 14})
                           .Width(PortraitWidth - 2 * InkBorder)
                           .Tall(InkBorder)
                           .At(Anchor::Left, InkBorder),
                       Drawing(isCoach ? "coach" : "mechanic")
                           .Size(PortraitWidth + 14, 252)
                           .At(Anchor::BottomLeft, -7, 2),
                       View(words).Fill({PortraitWidth + 18, 22, 20, 26}),
                       Chip(isCoach ? "tutorialCoach" : "tutorialMechanic").At(Anchor::TopLeft, PortraitWidth + 12, 24),
                   }))
        .Subject("Speech");
}

View RideSpeech(Ref<Label>& text) {
    // Half the height is added because FromTop places the middle: the card's top edge then lies at
    // SpeechDepth.
    return FromTop(Speech(), SpeechDepth + SpeechHeight / 2).Bind(text);
}

View TypedSpeech(Ref<TextComponent>& typewriter) {
    // The ref is captured by reference and filled when the view is built, so it must still exist
    // then. The label it writes to is the card's child named "Speech".
    return Speech().TextSize(36).Do([&typewriter](Node& node) {
        typewriter = node.Add<TextComponent>();
        typewriter->_text = node.Find("Speech")->Require<Label>();
    });
}

View NextButton() {
    // The rider stands lowest on screens no taller than the reference canvas, as on that canvas; there its top clears
    // the wheels by more than a margin.
    constexpr float Level = 165;
    return FromBottom(MainButton({}).Named("Next").TextSize(56).Size(NextWidth, 108), Level).Hidden();
}

View SkipButton() {
    constexpr float Width = 236;
    // Offset from the centre by half the difference in width, so that its right edge lines up with
    // the card's.
    return SecondaryButton({}, Palette::Paper, "skip")
        .Named("Skip")
        .TextSize(32)
        .Size(Width, TouchSize)
        .At(Anchor::Top, (CardWidth - Width) / 2, -Margin)
        .Safe()
        .Hidden();
}

View Hand(float size) {
    // As the pivot, the fingertip stays on its spot while the hand is scaled or turned, so a
    // position for the hand means the place it touches.
    constexpr Vec2 Fingertip{0.42f, 0.92f};
    return Drawing("hand").Named("Hand").Size(size).At(Anchor::Center).Pivot(Fingertip);
}

View PointingHand() {
    constexpr Vec3 Near{0, -6, 0};
    // Moves from 6 below to 16 above the anchor and back in 0.9 seconds. The stack around the hand
    // has no size, so it serves as a bare point at the top of whatever holds it.
    const Clip jab = Clip(0.9f).Loop().Position("Hand", {{0, Near}, {0.45f, Near + Up * 22.0f}, {0.9f, Near}});
    return Playing(Stack({Hand().Turned(180)}).Size(0).At(Anchor::Top), jab);
}

View Spotlight(float width, float height, float radius) {
    constexpr float Swell = 9;
    const auto frame = [=](Color color, float thickness) {
        return Shaped("Frame", color, {.radius = radius, .thickness = thickness});
    };
    // Divides by each side so that both grow by the same 9 units: a width of 300 is scaled by 1.03
    // and a height of 90 by 1.1. Neither side may be zero.
    const Vec3 swollen{1 + Swell / width, 1 + Swell / height, 1};
    // The ink frame is 6 thicker than the gold and reaches 3 beyond it, so it shows as a line
    // along both edges.
    return Playing(
        Stack({frame(Palette::Ink, 14).Fill(-3), frame(Palette::Gold, 8)}).Named("Spotlight").Size(width, height),
        Clip(0.9f).Loop().Stretch("", {{0, Vec3(1)}, {0.45f, swollen}, {0.9f, Vec3(1)}}));
}

View SpeedArrows() {
    constexpr int Count = 3;
    const auto arrow = [](int index) {
        // The rank counts from the bottom up. The widths are 150, 130 and 110, and the arrows
        // light at 0.15, 0.35 and 0.55, so the light climbs the column.
        const float rank = static_cast<float>(index);
        const float lit = 0.15f + 0.2f * rank;
        return Playing(Drawing("chevron").Size(150 - 20 * rank, 80).At(Anchor::Bottom, 0, 58 * rank),
                       Clip(1).Loop().Linear().Drive("", During({{lit, lit + 0.25f}}, 1, 0.35f), SetAlpha));
    };
    const View column = Stack(Times(Count, arrow)).Size(150, 200);
    return Sheet("SpeedArrows",
                 {View(column).At(Anchor::Center, -190, -70), View(column).At(Anchor::Center, 190, -70)});
}

View Demo(Gesture gesture) {
    // Pivoted at its top, so that BoostClip's scaling from 0 lets the wind stream out downward
    // from the rider.
    const View wind = Drawing("wind").Named("Wind").At(Anchor::Bottom, 0, 30).Pivot(Anchor::Top);
    const View rider = Stack({gesture == Gesture::Boost ? wind : Stack(), Drawing("rider")});
    const View finger = Stack({Drawing("touch").Named("Touch"), Hand()});
    // The clip must be the one for the same gesture as the props, since it looks for their names.
    const Clip clip = gesture == Gesture::Tap ? TapClip() : gesture == Gesture::Swipe ? SwipeClip() : BoostClip();
    // Touches pass through because the demo sits inside an option's button, which has to receive
    // them.
    return Playing(Drawing("phone")
                       .Named("Demo")
                       .Holding(PropsOf(gesture))
                       .Holding({View(rider).Named("Rider").Size(56, 104).At(Anchor::Center),
                                 View(finger).Named("Finger").Size(0).At(Anchor::Center)})
                       .PassTouches()
                       .Do([gesture](Node& phone) { MarkHand(phone, gesture); }),
                   clip);
}

View Chooser(Ref<BasicSelection>& field) {
    // Offers tap and swipe; boost is shown in demos but is not a choice here. Each option fills
    // three of the chooser's fields.
    return Scripted("Chooser", field, [](BasicSelection& chooser) -> Views {
        const View options = Row({
            Option("ChooseTap", Gesture::Tap, "tutorialCtrlTabHow", chooser._tapButton, chooser._tapTitle,
                   chooser._tapSelectImage),
            Option("ChooseSwipe", Gesture::Swipe, "tutorialCtrlSwipeHow", chooser._swipeButton, chooser._swipeTitle,
                   chooser._swipeSelectImage),
        });
        return {Popup("tutorialCtrlSelect01",
                      {options, Note().TextSize(26).Height(76).Bind(chooser._commentText),
                       MainButton({}).Named("Choose").Bind(chooser._selectButton).Bind(chooser._selectTitle)})
                    .Bind(chooser._title, "Title")};
    });
}

View Cheer(Views below) {
    const auto star = [](int index) {
        // Runs -1, 0, 1 from left to right. The middle star is 150 wide and stands highest; the
        // outer ones are 110 wide, 22 lower and turned 14 degrees either way. They pop up at 0.15,
        // 0.3 and 0.45.
        const float side = static_cast<float>(index - 1);
        return Popping(Picture("Atlas/Result/filledStar")
                           .Size(150 - 40 * std::abs(side))
                           .At(Anchor::Center, 140 * side, 210 - 22 * std::abs(side))
                           .Turned(-14 * side),
                       0.15f * static_cast<float>(index + 1));
    };
    // The order of holding is the order of drawing: rays at the back, then stars, ribbon and the
    // caller's views.
    return Sheet("Cheer", {Rays(Palette::Gold.WithAlpha(0.4f), 1100).At(Anchor::Center, 0, 50)})
        .Holding(Times(3, star))
        .Holding({Popping(Ribbon({}).At(Anchor::Center, 0, 50))})
        .Holding(std::move(below))
        .Subject("Title");
}

} // namespace Tessaro::Scenes::Coaching
