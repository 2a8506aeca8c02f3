#pragma once

#include "EngineTest.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace Testing {

/// An engine with a screen of the reference size and a player's hand. Each action runs the frames that it takes.
class TouchTest : public EngineTest {
protected:
    void Send(Platform::InputEvent event);
    void Press(Platform::Vec2 point, int finger = 0);
    /// Moves a finger that is down, at an even pace.
    void Slide(Platform::Vec2 movement, double seconds, int finger = 0);
    void Lift(int finger = 0);
    void Tap(Platform::Vec2 point);
    /// Lets go while still moving.
    void Drag(Platform::Vec2 from, Platform::Vec2 movement, double seconds);
    void Strike(Platform::Key key);

    Platform::Screen& screen = engine.Add<Platform::Screen>();
    Platform::Input& input = engine.Add<Platform::Input>();

private:
    Platform::Vec2 PositionOf(int finger) const;
};

} // namespace Testing
