// The tutorials that lie over a screen of the game: two over a road race, and one over the garage.
#include "art/ui/Behaviours.h"
#include "art/ui/Shapes.h"
#include "ingame/tutorial/AdvancedTutorialController.h"
#include "ingame/tutorial/InGameTutorialController.h"
#include "ingame/tutorial/MyBIkeTutorialController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenes/bikes/BikeList.h"
#include "scenes/tutorial/Coaching.h"
#include "scenes/tutorial/TutorialScene.h"

namespace Tessaro::Scenes {

namespace {

using namespace Art;
using namespace Art::Kit;
using namespace Coaching;
using namespace Ui::Tutorial;

// What the pages point at on the HUD.

View HealthSpot() {
    // The depth is that of the frame's middle, so a height of 68 at 130 covers 96 to 164.
    return FromTop(Spotlight(734, 68), 130);
}

// Covers 145 to 211, which ends above the speech's depth of 268, so the frame and the card do not
// meet.
View DistanceSpot() {
    return FromTop(Spotlight(734, 66), 178);
}

// The pivot is the centre, so FromCorner measures to the ring's middle. With half of 232 taken
// off, 14 units remain to the edges of the safe area on either side.
View BoosterSpot() {
    constexpr float FromCorner = 130;
    return Spotlight(232, 232, ShapeStyle::Round)
        .At(Anchor::BottomRight, -FromCorner, FromCorner)
        .Pivot(Anchor::Center)
        .Safe();
}

/// Beside the rider, between the speech and the next button.
View Aside(View view) {
    // Upwards is positive, so this is 222 to the left of the screen's centre and 62 below it.
    return Popping(view.At(Anchor::Center, -222, -62), 0.1f);
}

// Both the ride and the booster tutorial use this page, each with a label of its own, and each
// binds the returned page to its own field. The demo lies in a stack without size, so Aside places
// a point and needs no knowledge of how large the phone is.
View BoosterPage(Ref<Label>& text) {
    return Sheet("BoosterPage", {BoosterSpot(), Aside(Stack({Demo(Gesture::Boost)}).Size(0)), RideSpeech(text)});
}

// Missions.

View Prize(const char* picture, float size, Ref<Label>& caption) {
    // The caption is built without words. Whoever owns the reference has to fill it in.
    return Column({Picture(picture).Size(size), Heading({}, Palette::Gold).TextSize(24).Bind(caption)})
        .Width(130)
        .Gap(0);
}

/// Announces a mission.
View MissionCard(Ref<Label>& text, View prize) {
    const View card = Panel()
                          .Size(CardWidth, 250)
                          .Pad({32, 20, 20, 44})
                          .Row({Body().TextSize(36).Tall().TextLeft().Bind(text), prize});
    const View tag = Slab(Palette::Hot)
                         .Size(300, 76)
                         .At(Anchor::TopLeft, Margin, 36)
                         .Holding({Heading("tutorialMission").Wide(Margin)});
    // The card holds the tag, so the two spring in as one. With a height of 250 and its middle at
    // 268 + 135 = 403, the card covers 278 to 528, and the tag rises above that.
    return Sheet("MissionCard", {Popping(FromTop(View(card).Holding({tag}), SpeechDepth + 135))});
}

/// Keeps a mission in sight during the ride.
View MissionStrip(Ref<Label>& goal, Ref<Label>& count, Ref<Label>& hint, View prize) {
    const View words =
        Column({Row({Heading({}, Palette::Gold).TextLeft().Bind(goal), Heading().Width(110).Bind(count)}),
                Body().TextSize(26).TextLeft().Bind(hint)});
    const View strip = Panel().Size(CardWidth, 128).Pad(Margin, 8).Row({View(words).Gap(4), prize});
    // Covers 214 to 342, just under the distance frame, which ends at 211.
    return Sheet("MissionStrip", {Popping(FromTop(strip, 278))});
}

// The ride of the basic tutorial.

View SteeringPage(GuideComponent& guide, BasicSelection::Type type, Ref<Node>& field) {
    // Runs when the node is built. The GuideView has to be added first, because the popup's parts
    // are bound to its fields. The guide is captured by reference and must still be there by then.
    // The button goes to two owners: this page's _ok and the guide's _confirmButtons, which both
    // steering pages share.
    const auto build = [&guide, type](Node& node) {
        auto& page = node.Add<GuideView>();
        page._steering = type;
        const Gesture gesture = type == BasicSelection::Type::Tap ? Gesture::Tap : Gesture::Swipe;
        const View demo = Demo(gesture).Do([](Node& phone) { phone.SetLocalScale(1.3f); });
        Popup("tutorialCtrlTab", {Stack({demo}).Height(490), Body().TextSize(32).Height(170).Bind(page._descriptions),
                                  MainButton({}).Named("GotIt").Bind(guide._confirmButtons).Bind(page._ok)})
            .Bind(page._title, "Title")
            .AddTo(node);
    };
    return View("SteeringPage").Do(build).Hidden().Bind(field);
}

// The row is hidden and shown as a whole through _buttonView; the two buttons are not hidden
// themselves. Each button is bound twice, once for the button and once for its label. Half of
// TouchSize is added to the depth because FromTop measures to the middle, which leaves the row's
// top edge at Margin.
View RideButtons(InGameTutorialController& ride) {
    // Gives both buttons a width of 250; the later Width(226) on KeepSteering overrides it, so it
    // has to stay after this call.
    const auto corner = [](View button, Vec2 side) { return button.TextSize(28).Size(250, TouchSize).At(side); };
    return FromTop(Stack({
                             corner(SecondaryButton({}, Palette::Gold), Anchor::Left)
                                 .Named("KeepSteering")
                                 .Width(226)
                                 .Bind(ride._confirmButton)
                                 .Bind(ride.confirmButtonText),
                             corner(SecondaryButton({}, Palette::Paper, "swap"), Anchor::Right)
                                 .Named("ChangeSteering")
                                 .Bind(ride._changeButton)
                                 .Bind(ride.changeButtonText),
                         })
                       .Size(CardWidth, TouchSize),
                   Margin + TouchSize / 2)
        .Hidden()
        .Bind(ride._buttonView);
}

// The card and the strip are sheets, hidden in their own right. Showing _missionView alone
// therefore shows neither: _missionIntro or _missionPlaying has to be shown as well. The bonus has
// a separate caption in each of them, and both need filling.
View BoostMission(InGameTutorialController& ride) {
    constexpr const char* Gold = "Sprites/coin";
    return Sheet("Mission",
                 {MissionCard(ride._missionIntroText, Prize(Gold, 104, ride._missionBonus)).Bind(ride._missionIntro),
                  MissionStrip(ride._missionPlayingText, ride._missionCount, ride._missionDescriptionText,
                               Prize(Gold, 68, ride.missionBonus2))
                      .Bind(ride._missionPlaying)})
        .Bind(ride._missionView);
}

// The booster tutorial.

View Answer(View button, const char* name, Ref<Button>& field, Ref<Label>& caption) {
    return button.Named(name).Height(112).Bind(field).Bind(caption);
}

// Done starts out hidden, so the row opens with two answers. The speech's middle is at 268 + 116 +
// 40 = 424, which puts it 40 lower than a page's usual speech.
Views Offer(AdvancedIntro& intro) {
    const View answers = Row({Answer(SecondaryButton({}), "Decline", intro._ignoreButton, intro._ignoreText),
                              Answer(MainButton({}).TextSize(52), "Accept", intro._nextButton, intro._nextText),
                              Answer(MainButton({}), "Done", intro._doneButton, intro._doneButtonText).Hidden()});
    return {Dimmer(0.45f), FromTop(TypedSpeech(intro._textComponent), SpeechDepth + SpeechHeight / 2 + 40),
            FromBottom(View(answers).Width(CardWidth), 296)};
}

// The checkpoint and distance pages frame the same spot on the HUD and differ in their words and
// the arch. Every page has its own reference, so the guide can show them one by one.
Views GaugePages(AdvancedGuide& guide) {
    const View arch = Stack({Picture("Sprites/tutorial/checkpoint")}).Size(0);
    return {
        Sheet("HealthPage", {HealthSpot(), RideSpeech(guide._healthText)}).Bind(guide._healthView),
        Sheet("CheckPointPage", {DistanceSpot(), Aside(arch), RideSpeech(guide._checkpointText)})
            .Bind(guide._checkView),
        Sheet("DistancePage", {DistanceSpot(), RideSpeech(guide._distanceText)}).Bind(guide._distanceView),
        BoosterPage(guide._boosterText).Bind(guide._boosterView),
    };
}

Views KnockDownMission(MissionViewComponent& mission) {
    constexpr const char* Box = "Sprites/box/imgBronzebox";
    return {
        MissionCard(mission._missionText, Prize(Box, 116, mission._boxText)).Bind(mission._missionView),
        MissionStrip(mission._headerText, mission._countText, mission._descriptionText,
                     Prize(Box, 72, mission._inBoxText))
            .Bind(mission._playingView),
        Cheer().Bind(mission._successText).Bind(mission._successView),
    };
}

// The garage tutorial.

constexpr float GarageNextLevel = 196;
// A speech 232 high around this level covers 252 to 484. The next button, 96 high around 196, ends
// at 244, so 8 units stay free between them. Change one level and the other has to follow.
constexpr float GarageSpeechLevel = 368;

/// The mechanic talks over the cards, under the stats.
View GaragePanel(MyBIkeTutorialController& tour, size_t index, Views pointers) {
    // The index picks the same slot in _guideLabels and _guides, so the two must stay in step and
    // have room for the indices 0 to 4.
    const View speech = FromBottom(Speech(Speaker::Mechanic), GarageSpeechLevel).Bind(tour._guideLabels[index]);
    return Sheet("Panel", std::move(pointers)).Holding({speech}).Bind(tour._guides[index]);
}

// The frame's lower edge is at 88 - 95, or 7 units under StatLevel, and its upper edge 183 above
// it.
View StatsSpot() {
    return FromBottom(Spotlight(726, 190), BikeList::StatLevel + 88);
}

// The stack has the button's own size, and the frame overhangs it by 13 on each side. What the
// spot holds is thus placed against the button's edge and not the frame's.
View ActionSpot(float x, float width) {
    return FromBottom(Stack({Spotlight(width + 26, BikeList::ActionHeight + 26)}).Size(width, BikeList::ActionHeight),
                      BikeList::ActionLevel + BikeList::ActionHeight / 2, x);
}

/// With a hand that points at it until it has been pressed, which the next button tells.
View WantedSpot(MyBIkeTutorialController& tour, float x, float width) {
    // The reference to the next button is captured by reference because that button comes later in
    // the stack and is not bound yet when the hand is built; a copy would stay empty. ShowWhile
    // sits on the parent, since it has to go on checking while the hand is hidden.
    const auto untilPressed = [&tour](Node& hand) {
        hand.Parent()->Add<ShowWhile>(
            hand, [&next = tour._nextButton] { return !next->IsActive() || !next->IsInteractable(); });
    };
    return ActionSpot(x, width).Holding({PointingHand().At(Anchor::Top, 0, 8).Do(untilPressed)});
}

View Mechanic(MyBIkeTutorialController& tour) {
    const View bubble = Panel(Palette::Paper)
                            .Size(CardWidth, 200)
                            .Holding({
                                Body({}, Palette::Ink).TextSize(32).Fill(Margin).Bind(tour._mainComment),
                                Chip("tutorialMechanic").At(Anchor::TopLeft, Margin, 24),
                            });
    // Raised by 470 with a height of 480, the figure overlaps the bubble's top edge by 10, so no
    // gap shows between them.
    const View figure = Picture("Sprites/tutorial/mechanic").Size(400, 480).At(Anchor::TopRight, 0, 470);
    return Sheet("Mechanic", {Popping(FromBottom(Stack({figure, bubble}).Size(CardWidth, 200), GarageSpeechLevel))})
        .Bind(tour._mainSeller);
}

View Gift(MyBIkeTutorialController& tour) {
    const View prize =
        Stack({Rays(Palette::Cool.WithAlpha(0.35f), 640), Pulsing(Picture("Sprites/crank").Size(200)),
               Heading({}, Palette::Cool).Size(320, 50).At(Anchor::Center, 0, -150).Outlined().Bind(tour._giftText)});
    // The stack has no size, so rays, crank and caption all lie around one point, 760 up and 180
    // left of the middle.
    return Sheet("Gift", {Popping(FromBottom(View(prize).Size(0), 760, -180), 0.2f)}).Bind(tour._giftView);
}

} // namespace

// The controller is added before the views because they are bound to its fields.
void BuildRideTutorial(Node& root) {
    auto& ride = root.Add<InGameTutorialController>();
    // The return type has to be spelled out, as a lambda cannot deduce one from a braced list.
    const auto steeringPages = [](GuideComponent& guide) -> Views {
        return {SteeringPage(guide, BasicSelection::Type::Tap, guide._tapScreen),
                SteeringPage(guide, BasicSelection::Type::Swipe, guide._swipeScreen)};
    };
    CanvasOf(Order::Tutorial,
             {
                 SpeedArrows().Bind(ride._arrowView),
                 BoostMission(ride),
                 Sheet("Guide", {RideSpeech(ride._guideText)}).Bind(ride._guideView),
                 BoosterPage(ride._boosterIntroText).Bind(ride._boosterIntro),
                 Cheer().Bind(ride._missionSuccessText).Bind(ride._missionSuccess),
                 RideButtons(ride),
                 NextButton().Bind(ride._nextButton).Bind(ride._nextButtonText),
                 Scripted("SteeringGuide", ride._steerGuideView, steeringPages),
                 Chooser(ride._selectionView),
             })
        .BuildOn(root);
}

// Offer, Guide and Mission get components of their own, which Scripted adds while the canvas is
// built; the lesson's references to them are empty until BuildOn has run. The closing page and the
// two corner buttons belong to the lesson itself.
void BuildBoosterTutorial(Node& root) {
    auto& lesson = root.Add<AdvancedTutorialController>();
    CanvasOf(Order::Tutorial,
             {
                 Scripted("Offer", lesson._advancedIntro, Offer),
                 Scripted("Guide", lesson._guideView, GaugePages),
                 Scripted("Mission", lesson._missionView, KnockDownMission),
                 Sheet("Closing", {RideSpeech(lesson._finishText)}).Bind(lesson._finishView),
                 NextButton().Bind(lesson._nextButton).Bind(lesson._nextButtonText),
                 SkipButton().Bind(lesson.skipButton).Bind(lesson.skipButtonText),
             })
        .BuildOn(root);
}

// Adds no canvas of its own, so it is drawn wherever the given node stands. The lower dimmer's top
// edge comes to 2 * StatLevel - StatLevel - 8, just under the stats, which it leaves bright.
void BuildGarageTutorial(Node& root) {
    auto& tour = root.Add<MyBIkeTutorialController>();
    const View answers = Row({Answer(SecondaryButton({}), "Decline", tour._ignoreButton, tour._ignoreText),
                              Answer(MainButton({}).TextSize(52), "Accept", tour._acceptButton, tour._acceptText)});
    // It reaches well below the safe area.
    const View lowerDimmer =
        Dimmer(0.88f).Height(2 * BikeList::StatLevel).At(Anchor::Bottom, 0, -BikeList::StatLevel - 8).Safe();
    // Panels 1 and 4 have a hand that waits for a press; the others just point. FromBottom gives
    // the next button a new place instead of its usual one during a ride: 270 wide around 216, it
    // ends 351 right of the middle, 24 short of the edge of a screen 750 wide.
    Stack({
              Dimmer(0.86f).Bind(tour._fullBackground),
              View(lowerDimmer).Bind(tour._halfBackground),
              Gift(tour),
              Mechanic(tour),
              GaragePanel(tour, 0, {StatsSpot()}),
              GaragePanel(tour, 1, {WantedSpot(tour, 0, 266)}),
              GaragePanel(tour, 2, {StatsSpot()}),
              GaragePanel(tour, 3, {ActionSpot(-241, 220)}),
              GaragePanel(tour, 4, {WantedSpot(tour, 241, 220)}),
              FromBottom(View(answers).Width(CardWidth), GarageNextLevel).Hidden().Bind(tour._selectButtons),
              FromBottom(NextButton().TextSize(48).Size(270, 96), GarageNextLevel, 216)
                  .Bind(tour._nextButton)
                  .Bind(tour._nextText),
              SkipButton().Bind(tour._skipButton).Bind(tour._sktpText),
          })
        .BuildOn(root);
}

} // namespace Tessaro::Scenes
