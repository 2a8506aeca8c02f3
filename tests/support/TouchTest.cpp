/*
 * Turns a hand's actions into input events and runs frames after posting them; sliding and lifting
 * start from where the input last saw the finger, so they throw unless it was pressed first.
 */
#include "TouchTest.h"

namespace Testing {

using namespace Platform;

void TouchTest::Send(InputEvent event) {
    input.Post(std::move(event));
    RunFrames();
}

void TouchTest::Press(Vec2 point, int finger) {
    Send(TouchEvent{TouchPhase::Began, point, finger});
}

void TouchTest::Slide(Vec2 movement, double seconds, int finger) {
    const Vec2 start = PositionOf(finger);
    // At least one move, even for zero seconds. The last step's factor is exactly 1, so the finger
    // ends at start + movement.
    const int frames = std::max(static_cast<int>(std::lround(seconds / FrameSeconds)), 1);
    for (int frame = 1; frame <= frames; ++frame)
        Send(TouchEvent{TouchPhase::Moved, start + movement * (1.0f * frame / frames), finger});
}

void TouchTest::Lift(int finger) {
    Send(TouchEvent{TouchPhase::Ended, PositionOf(finger), finger});
}

void TouchTest::Tap(Vec2 point) {
    Press(point);
    Lift();
}

void TouchTest::Drag(Vec2 from, Vec2 movement, double seconds) {
    Press(from);
    Slide(movement, seconds);
    Lift();
}

void TouchTest::Strike(Key key) {
    // Posted without running frames, so press and release arrive together.
    input.Post(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

Vec2 TouchTest::PositionOf(int finger) const {
    for (const Touch& touch : input.Touches())
        if (touch.id == finger) return touch.position;
    throw std::logic_error("That finger is not down");
}

} // namespace Testing
