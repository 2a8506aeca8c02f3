/*
 * Feeds synthetic touches and keys to the input service and checks what gestures, key axes and the
 * back key report, then how SDL events are translated. The fixture's pan and swipe watch the same
 * touches. Their notices land in two lists, which the tests compare after letting frames run.
 */
#include "platform/core/Application.h"
#include "platform/input/Gestures.h"
#include "platform/input/SdlInput.h"
#include "support/TouchTest.h"

#include <SDL_events.h>

using namespace Platform;
using testing::ElementsAre;

namespace {

class InputTest : public Testing::TouchTest {
protected:
    InputTest() {
        pan->Updated.Subscribe(input, [this](GestureState state) { panStates.push_back(state); });
        swipe->Updated.Subscribe(input, [this](GestureState) { swipes.push_back(swipe->Direction()); });
    }

    std::shared_ptr<PanGesture> pan = input.Recognise<PanGesture>();
    std::shared_ptr<SwipeGesture> swipe = input.Recognise<SwipeGesture>();
    std::vector<GestureState> panStates;
    std::vector<SwipeDirection> swipes;
};

using enum GestureState;

TEST_F(InputTest, OnePressOfTheBackKeyIsTakenOnceAndOnlyInItsFrame) {
    Send(KeyEvent{Key::Back});
    EXPECT_TRUE(input.TakeBack());
    EXPECT_FALSE(input.TakeBack());

    Send(KeyEvent{Key::Back});
    EXPECT_FALSE(input.TakeBack()) << "a held key repeats, but was pressed once";

    Send(KeyEvent{Key::Back, false});
    Strike(Key::Back);
    RunFrames();
    EXPECT_FALSE(input.TakeBack());
}

TEST_F(InputTest, PanReportsEveryFrameAndDoesNotJumpWhenFingersChange) {
    Press({100, 100});
    RunFrames(2);
    EXPECT_THAT(panStates, ElementsAre(Began, Executing, Executing));

    Slide({60, 0}, 0.1);
    // The first finger moves 60 and the second 300, so the distance is 360; the gap between the
    // fingers must not count. The velocity is 300 / 0.5 = 600.
    Press({600, 900}, 1);
    Lift();
    Slide({300, 0}, 0.5, 1);
    EXPECT_EQ(pan->Start(), Vec2(100, 100));
    EXPECT_NEAR(pan->Distance().x, 360, 0.1);
    EXPECT_NEAR(pan->Velocity().x, 600, 1);

    Lift(1);
    EXPECT_EQ(panStates.back(), Ended);
    EXPECT_EQ(std::ranges::count(panStates, Began), 1);
}

TEST_F(InputTest, AFingerThatWasDownAtAResetCountsOnlyAfterItIsLifted) {
    Press({100, 100});
    input.ResetGestures();
    // 400 in 0.1 s would be a swipe, but the reset disowned this finger. It also dropped the pan
    // silently, so no Ended stands between the two Began.
    Slide({0, 400}, 0.1);
    Lift();
    Press({100, 100});
    EXPECT_THAT(panStates, ElementsAre(Began, Began));
    EXPECT_THAT(swipes, ElementsAre());
}

TEST_F(InputTest, AGestureMayBeDroppedFromItsOwnNotice) {
    // Frees the gesture while it is still sending its notice; the rest of the tap then reports
    // nothing.
    pan->Updated.Subscribe(input, [this](GestureState) { pan.reset(); });
    Tap({100, 100});
    EXPECT_THAT(panStates, ElementsAre(Began));
}

TEST_F(InputTest, ASwipeIsAQuickStrokeEvenOutOfASteeringDrag) {
    Press({300, 200});
    Slide({0, 300}, 2);
    Slide({0, 40}, 0.03);
    RunFor(0.2);
    EXPECT_THAT(swipes, ElementsAre()) << "too slow, then too short";

    // The finger has been down since the start and is not lifted between the strokes, yet both
    // count. The second leans by 30 against 400 and is taken as up.
    Slide({200, 0}, 0.15);
    Slide({30, 400}, 0.2);
    EXPECT_THAT(swipes, ElementsAre(SwipeDirection::Right, SwipeDirection::Up));
}

TEST_F(InputTest, GoingToTheBackgroundLetsGoOfFingersAndKeys) {
    Press({100, 100});
    Send(KeyEvent{Key::W});
    RunFor(0.5);
    EXPECT_EQ(input.Axis(KeyAxis::Vertical), 1);

    // No release arrives for the finger or the key, so the switch itself has to end the pan and
    // bring the axis back to 0.
    Send(BackgroundEvent{true});
    RunFor(0.5);
    EXPECT_TRUE(Use<Application>().InBackground.Value());
    EXPECT_EQ(panStates.back(), Ended);
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(input.Axis(KeyAxis::Vertical), 0);
}

TEST(SdlInputTest, MouseAndFingerBecomeOneTouchEachWithYUp) {
    const Vec2 size{400, 800};
    SDL_Event click{
        .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 100, .y = 200}};
    const SDL_Event finger{.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .x = 0.25f, .y = 0.25f}};
    // SDL counts y from the top: 800 - 200 = 600. The finger comes in fractions of the window, so
    // 0.25 of 400 is 100 and 0.25 of 800 is 200 before the flip.
    for (const SDL_Event& event : {click, finger})
        EXPECT_EQ(std::get<TouchEvent>(TranslateSdlEvent(event, size).value()).position, Vec2(100, 600));

    click.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(TranslateSdlEvent(click, size)) << "the click that is made up from a finger would count twice";
}

} // namespace
