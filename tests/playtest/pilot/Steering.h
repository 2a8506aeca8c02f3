#pragma once

#include "platform/math/Curve.h"
#include "playtest/pilot/Thumb.h"

namespace Playtest {

/// How the pilot wants the bike to turn; positive is to the right.
struct TurnWish {
    /// Degrees a second that would follow the line.
    float rate = 0;
    /// Degrees by which the heading is off now.
    float error = 0;
};

/// A practised player's feel for the controls: where the finger must be for a turn, in either steering type.
class Steering {
public:
    /// Reads the steering settings. `swipeGain` is the scene's.
    explicit Steering(Platform::Curve swipeGain);

    Thumb::Move Hold(TurnWish wish, float seconds);
    Thumb::Move Lift();
    /// One frame of the upward flick that fires the booster.
    Thumb::Move Flick(float seconds);
    bool IsDown() const { return _place.has_value(); }

private:
    /// Both give the steer that they bring about, positive to the right.
    float HoldTap(TurnWish wish, float seconds);
    float HoldSwipe(TurnWish wish, float seconds);
    float SwipeGainAt(float drag) const;

    Platform::Curve _swipeGain;
    bool _taps;
    /// 1 when a finger on the right steers right, else -1.
    float _direction;
    float _sensitivity;
    /// Degrees a second at a steer of 1.
    float _fullRate;

    std::optional<Platform::Vec2> _place;
    float _steer = 0;
    float _tapSide = 0;
    float _tapSeconds = 0;
};

} // namespace Playtest
