/*
 * Turns drag events into the touch flag and turn ratio of the ControlHub, which RegisterEvent
 * fetches before it listens for them. The first drag of a touch fixes the start point, and the
 * distance from there steers. A collision blocks drags until the bike is restored or dies.
 */
#include "race/bike/InputController.h"

#include "foundation/CDebug.h"
#include "foundation/prefs/SettingPref.h"
#include "platform/render/Screen.h"
#include "platform/ui/Pointer.h"
#include "race/RaceAccess.h"
#include "race/bike/ControlHub.h"

namespace Tessaro::Transfrom {

void InputController::SetIsFlipControl(bool flip) {
    _isFlip = flip;
    SettingPref::SetFlipControl(flip);
}

void InputController::OnDrag(const PointerEvent& pointer) {
    if (_ignoreTouch) {
        return;
    }
    if (!_controlHub->IsTouched) {
        _controlHub->IsTouched = true;
        _startPosition = pointer.position;
    }
    // On a screen 1000 wide, a drag from 400 to 650 is 0.25. With a curve value of 0.5 and
    // sensitivity 1 the gain is 1.5 and the ratio 0.375, or -0.375 when flipped, which turns
    // right.
    const float drag = std::clamp((pointer.position.x - _startPosition.x) / Use<Screen>().Size().x, -1.0f, 1.0f);
    const float gain = _sensitiveRatioCurve.Evaluate(std::abs(drag)) * _sensitivity + 1;
    _controlHub->TurnRatio = (_isFlip ? -drag : drag) * gain;
}

void InputController::OnEndDrag() {
    _controlHub->Init();
}

void InputController::RegisterEvent() {
    _controlHub = GetNode().Require<ControlHub>();
    GameEventManager::StartListening(GameEvent::Drag, this, &InputController::OnDrag);
    GameEventManager::StartListening(GameEvent::EndDrag, this, &InputController::OnEndDrag);
    SetIsFlipControl(SettingPref::GetFlipControl());
}

void InputController::UnRegisterEvent() {
    GameEventManager::StopListening(this);
}

void InputController::OnStart() {
    if (ModelManager::InstanceExists()) {
        Play().Sensitivity.Subscribe(this, [this](float sensitivity) { _sensitivity = sensitivity; });
        FollowBikeCollision();
    }
}

void InputController::FollowBikeCollision() {
    using State = ModelManager::BikeStatus;
    Hub().BikeCollision.Subscribe(this, [this](State state) {
        switch (state) {
        case State::Collision:
            CDebug::Log("Collision Status");
            _ignoreTouch = true;
            // With the flag cleared, the first drag after Restore sets a new start point, so a
            // finger held through the crash steers from where it is then.
            _controlHub->IsTouched = false;
            _controlHub->TurnRatio = 0;
            break;
        case State::Restore:
            CDebug::Log("Restore Status");
            _ignoreTouch = false;
            break;
        case State::Die:
            _controlHub->Init();
            _ignoreTouch = false;
            break;
        case State::Normal: break;
        }
    });
}

} // namespace Tessaro::Transfrom
