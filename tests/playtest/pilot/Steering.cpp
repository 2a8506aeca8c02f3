#include "playtest/pilot/Steering.h"

#include "foundation/prefs/SettingPref.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeBaseConfiguration.h"
#include "race/bike/UserInputController.h"

namespace Playtest {

using namespace Tessaro;

namespace {

// In screen widths, and screen widths a second.
constexpr Vec2 RestingPlace{0.5f, 0.5f};
constexpr float TapReach = 0.04f;
constexpr float LongestDrag = 0.48f;
constexpr float DragSpeed = 2.5f;
constexpr float FlickSpeed = 2.5f;
constexpr float FlickLength = 0.12f;

/// A thumb cannot change sides faster than this.
constexpr float ShortestTapSeconds = 0.08f;
/// The steer that holding one side gains each second, at a sensitivity of 1.
constexpr float TapRamp = 2.4f;

} // namespace

Steering::Steering(Curve swipeGain)
    : _swipeGain(std::move(swipeGain)),
      _taps(SettingPref::GetSteerType() == static_cast<int>(UserInputController::SteerInputType::TAP)),
      _direction(SettingPref::GetFlipControl() ? 1 : -1), _sensitivity(Play().Sensitivity.Value()),
      _fullRate((1 + Bike::BikeBaseConfiguration::Instance().SkidSpeedRatio) / Clock::StepSeconds) {}

Thumb::Move Steering::Hold(TurnWish wish, float seconds) {
    _steer = _taps ? HoldTap(wish, seconds) : HoldSwipe(wish, seconds);
    return {_place, _steer * _fullRate * seconds};
}

Thumb::Move Steering::Lift() {
    _place.reset();
    _steer = 0;
    return {};
}

Thumb::Move Steering::Flick(float seconds) {
    _place = _place ? *_place + Vec2(0, FlickSpeed * seconds) : RestingPlace;
    // The finger goes on steering until the stroke has been recognised.
    const bool recognised = _place->y - RestingPlace.y > FlickLength;
    return {_place, recognised ? 0 : _steer * _fullRate * seconds};
}

// Holding a side turns harder and harder, so the thumb changes sides whenever the bike has turned far enough.
float Steering::HoldTap(TurnWish wish, float seconds) {
    const float side = wish.error < 0 ? -1 : 1;
    _tapSeconds += seconds;
    if (!_place || (side != _tapSide && _tapSeconds >= ShortestTapSeconds)) {
        _tapSide = side;
        _tapSeconds = 0;
    }
    _place = RestingPlace + Vec2(_tapSide * _direction * TapReach, 0);
    return _tapSide * std::min(_tapSeconds * TapRamp * _sensitivity, 1.0f);
}

float Steering::HoldSwipe(TurnWish wish, float seconds) {
    if (!_place) {
        _place = RestingPlace;
        return 0;
    }
    // The gain changes slowly with the drag, so the last frame's is good enough to aim by.
    const float drag = (_place->x - RestingPlace.x) * _direction;
    const float wanted = std::clamp(wish.rate / _fullRate / SwipeGainAt(drag), -LongestDrag, LongestDrag);
    const float next = MoveTowards(drag, wanted, DragSpeed * seconds);
    _place->x = RestingPlace.x + next * _direction;
    return next * SwipeGainAt(next);
}

float Steering::SwipeGainAt(float drag) const {
    return _swipeGain.Evaluate(std::abs(drag)) * _sensitivity * 2 + 1;
}

} // namespace Playtest
