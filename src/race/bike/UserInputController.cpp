/*
 * Listens to a pan and a swipe gesture while active and writes the result to the ControlHub. A pan
 * update sets the turn ratio, by the touched screen half or by the drag distance depending on the
 * steer type, and can also fire the DOWN booster; the swipe serves just the UP_SWIPE booster. The
 * play view, when there is one, is told to show or hide the matching steering mark.
 */
#include "race/bike/UserInputController.h"

#include "foundation/prefs/SettingPref.h"
#include "platform/input/Gestures.h"
#include "platform/render/Screen.h"
#include "race/RaceAccess.h"
#include "race/bike/ControlHub.h"
#include "race/bike/IPlayView.h"

namespace Tessaro {

namespace {

/// How fast holding one side builds up, per second.
constexpr float TapBuildUp = 1.2f;
constexpr float SensitivityGain = 2;
/// The pull that fires a DOWN booster, in screen widths.
constexpr float BoosterPull = -0.2f;

float ScreenWidth() {
    return Use<Screen>().Size().x;
}

} // namespace

void UserInputController::SetIsFlipControl(bool flip) {
    _isFlip = flip;
    SettingPref::SetFlipControl(flip);
}

void UserInputController::SetSteerType(SteerInputType type) {
    _steerType = type;
    SettingPref::SetSteerType(static_cast<int>(type));
}

void UserInputController::ResetControl() {
    Use<Input>().ResetGestures();
    HideSteering();
}

void UserInputController::OnActivate() {
    _steerType = static_cast<SteerInputType>(SettingPref::GetSteerType());
    // Going through the setter also writes the value just read back to the settings.
    SetIsFlipControl(SettingPref::GetFlipControl());
    HideSteering();

    _controlHub = GetNode().Require<ControlHub>();
    _controlHub->ResetInput.Subscribe(WhileActive(), [this] { ResetControl(); });

    // The pan goes first, so that a booster swipe ends the touch even when both begin in one frame.
    _panRecognizer = Use<Input>().Recognise<PanGesture>();
    _panRecognizer->Updated.Subscribe(WhileActive(), [this](GestureState state) { OnPan(state); });
    _swipeRecognizer = Use<Input>().Recognise<SwipeGesture>();
    _swipeRecognizer->Updated.Subscribe(WhileActive(), [this](GestureState state) { OnSwipe(state); });

    // Without a model manager _sensitivity keeps its value, which is 1 at first.
    if (ModelManager::InstanceExists()) {
        Play().Sensitivity.Subscribe(WhileActive(), [this](float sensitivity) { _sensitivity = sensitivity; });
    }
}

void UserInputController::OnDeactivate() {
    _panRecognizer.reset();
    _swipeRecognizer.reset();
}

void UserInputController::OnPan(GestureState state) {
    if (state == GestureState::Began || state == GestureState::Ended) {
        _controlHub->IsTouched = state == GestureState::Began;
        // A new touch starts its tap build-up from zero, even on the side that was held before.
        _steerContinuousTime = 0;
    }
    if (state == GestureState::Ended) {
        HideSteering();
    } else if (!_panRecognizer->Touches().empty()) {
        UpdatePan();
    }
}

void UserInputController::OnSwipe(GestureState state) {
    if (BoosterType == BoosterInputType::UP_SWIPE && state == GestureState::Ended &&
        _swipeRecognizer->Direction() == SwipeDirection::Up) {
        RequestBooster();
    }
}

void UserInputController::UpdatePan() {
    _controlHub->TurnRatio = _steerType == SteerInputType::TAP ? SteerByTap() : SteerBySwipe();
    // The vertical pull is measured against the screen's width: at 1000 wide it must go below
    // -200.
    if (BoosterType == BoosterInputType::DOWN && _panRecognizer->Distance().y / ScreenWidth() < BoosterPull) {
        RequestBooster();
    }
}

float UserInputController::SteerByTap() {
    const bool onLeftHalf = _panRecognizer->Touches().front().position.x < ScreenWidth() / 2;
    // With flip on, the left half steers right (1) and the right half left (-1); with flip off it
    // is the other way round.
    const auto side = static_cast<SteerSide>(onLeftHalf == _isFlip ? 1 : -1);
    _steerContinuousTime = side == _isPrevSide ? _steerContinuousTime + Use<Clock>().Delta() * TapBuildUp : 0;
    _isPrevSide = side;

    // At sensitivity 1 the gain of 2 brings full steer when the built-up time is 0.5, after about
    // 0.42 seconds on one side.
    const float strength = std::min(_steerContinuousTime, 1.0f) * _sensitivity * SensitivityGain;
    const float steer = std::clamp(strength * static_cast<float>(side), -1.0f, 1.0f);
    if (_inGamePlayViewController) {
        _inGamePlayViewController->SetTapSteerValue(true, steer);
    }
    return steer;
}

float UserInputController::SteerBySwipe() {
    const float drag = std::clamp(_panRecognizer->Distance().x / ScreenWidth(), -1.0f, 1.0f);
    // The added 1 keeps the plain drag as the base. At sensitivity 1, a drag of 0.25 with a curve
    // value of 0.5 has gain 2 and steers 0.5.
    const float gain = _sensitiveRatioCurve.Evaluate(std::abs(drag)) * _sensitivity * SensitivityGain + 1;
    const float steer = (_isFlip ? -drag : drag) * gain;
    if (_inGamePlayViewController) {
        _inGamePlayViewController->SetSwipeSteerValue(true, steer, _panRecognizer->Start());
    }
    return steer;
}

void UserInputController::RequestBooster() {
    _controlHub->SetIsTurnOnBooster(true);
    // In this class a pan that begins is what sets IsTouched again, so the rest of this touch does
    // not.
    _controlHub->IsTouched = false;
}

void UserInputController::HideSteering() {
    if (_inGamePlayViewController) {
        _inGamePlayViewController->SetSwipeSteerValue(false, 0, Vec2(0));
        _inGamePlayViewController->SetTapSteerValue(false, 0);
    }
}

} // namespace Tessaro
