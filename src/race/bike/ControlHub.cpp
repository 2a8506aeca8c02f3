/*
 * Passes the touch state and a one-shot booster request from the input to the bike. Pause, game
 * over and restart drop the touch and switch the input off. Play and a resumed tutorial switch it
 * on again.
 */
#include "race/bike/ControlHub.h"

#include "race/bike/UserInputController.h"

#include <utility>

namespace Tessaro {

bool ControlHub::IsTurnOnBooster() {
    return std::exchange(_isSwipeUp, false);
}

void ControlHub::Init() {
    ResetControl();
    SetInputDisable();
}

void ControlHub::ResetControl() {
    DropTouch();
    ResetInput.Emit();
}

void ControlHub::SetInputDisable() {
    // An input that is off never hears the finger lift.
    DropTouch();
    SwitchInput(false);
}

void ControlHub::SetInputEnable() {
    SwitchInput(true);
}

void ControlHub::RegisterEvent() {
    for (const GameEvent event : {GameEvent::UIPause, GameEvent::UIOver, GameEvent::UIRestart}) {
        GameEventManager::StartListening(event, this, &ControlHub::SetInputDisable);
    }
    for (const GameEvent event : {GameEvent::UIPlay, GameEvent::ResumeTutorial}) {
        GameEventManager::StartListening(event, this, &ControlHub::SetInputEnable);
    }
}

void ControlHub::UnRegisterEvent() {
    GameEventManager::StopListening(this);
}

// The booster request is left alone here, so it outlives a reset.
void ControlHub::DropTouch() {
    TurnRatio = 0;
    IsTouched = false;
}

void ControlHub::SwitchInput(bool on) {
    // The input component is optional: without it the touch is still dropped and only the
    // switching is skipped.
    if (auto* input = GetNode().Get<UserInputController>()) {
        input->SetEnabled(on);
    }
}

} // namespace Tessaro
