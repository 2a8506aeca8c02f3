/*
 * Controls the game clock while a tutorial holds the race. Pause and Resume ramp the time scale,
 * while Freeze sets it to zero at once for a dialog. One subscription holds the running ramp, and
 * one reference holds the open dialog, so there is at most one of each. Closing a dialog passes
 * through CarryOn, which restores speed unless a guide still holds the ride, then sets the play
 * status.
 */
#include "ingame/tutorial/AbsTutorialController.h"

#include "foundation/GameEventManager.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "foundation/ui/Messages.h"
#include "platform/core/SceneTree.h"
#include "platform/input/Input.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeController.h"

namespace Tessaro::Ui::Tutorial {

using GameStatus = ModelManager::GameStatus;

bool AbsTutorialController::HasTakenOver() {
    const auto* controller = Use<SceneTree>().FindComponent<AbsTutorialController>();
    return controller && controller->IsStart;
}

void AbsTutorialController::Pause() {
    IsPause = true;
    StartRamp(FrozenScale);
}

void AbsTutorialController::Resume(std::function<void()> action) {
    IsPause = false;
    // Under a dialog the action is not kept for later: CarryOn resumes without one.
    if (!_popUpObject) StartRamp(ResumeScale, std::move(action));
}

void AbsTutorialController::StopTimer() {
    ResetTimer();
    Use<Clock>().SetTimeScale(1);
}

void AbsTutorialController::ShowPause() {
    if (!IsStart) return;
    // Freezes even when a dialog is already open, since a ramp may still be slowing the ride
    // beneath it.
    Freeze();
    if (_popUpObject) return;
    _popUpObject = BasicPopupComponent::GetInstance();
    _backClosesPopUp = false;
    _popUpObject->OpenPopupRawString(this, TextOf("tutorialResume"), TextOf("ok"), std::nullopt, [this] { CarryOn(); },
                                     {});
}

void AbsTutorialController::OnActivate() {
    GameEventManager::StartListening(GameEvent::UIPause, this, &AbsTutorialController::ShowPause);
    GameEventManager::StartListening(GameEvent::Start, this, &AbsTutorialController::NoteRideUnderWay);
}

void AbsTutorialController::OnDeactivate() {
    GameEventManager::StopListening(this);
}

void AbsTutorialController::FollowBike() {
    Use<SceneTree>().FindComponent<BikeController>()->TutorialInterface = AsReceiver();
}

void AbsTutorialController::StartRamp(float targetScale, std::function<void()> action) {
    // Two ramps at once would both write the time scale, so the old one ends first.
    ResetTimer();
    _timeScale = Run(StartTimeScale(targetScale, std::move(action)));
}

void AbsTutorialController::AskToLeave(const std::string& bodyKey, const std::string& cancelKey,
                                       std::function<void()> onConfirm) {
    if (_popUpObject) return;
    const auto leave = [this, onConfirm = std::move(onConfirm)] {
        CloseDialog();
        onConfirm();
    };
    _popUpObject = BasicPopupComponent::GetInstance();
    _backClosesPopUp = true;
    _popUpObject->OpenPopupRawString(this, TextOf(bodyKey), TextOf("ok"), TextOf(cancelKey), leave,
                                     [this] { CarryOn(); });
}

void AbsTutorialController::ReleaseRace() {
    CloseDialog();
    StopTimer();
}

void AbsTutorialController::OnFrame() {
    // TakeBack is asked last, so the key press is taken only when this tutorial is going to answer
    // it.
    if (!IsStart || (_popUpObject && !_backClosesPopUp) || !Use<Input>().TakeBack()) return;
    if (_popUpObject) return CarryOn();
    if (!IsPause) Freeze();
    OfferToLeave();
}

void AbsTutorialController::Freeze() {
    ResetTimer();
    Use<Clock>().SetTimeScale(0);
}

// A pop-up's own closing waits in game time, which may stand still.
void AbsTutorialController::CloseDialog() {
    // The reference is emptied before the dialog goes, so a second call finds nothing to close.
    if (const auto dialog = std::exchange(_popUpObject, nullptr)) dialog->Despawn();
}

// The game may have been in the background under any of the dialogs, which paused the race and cut its input.
void AbsTutorialController::CarryOn() {
    // Must come before Resume, which does not start the ramp while a dialog is open.
    CloseDialog();
    if (!IsPause) Resume();
    // Before the count-down is over there is no ride to resume, so the status returns to None and
    // no event is sent.
    if (!_rideUnderWay) return Hub().PlayStatus.Set(GameStatus::None);
    Hub().PlayStatus.Set(GameStatus::Running);
    GameEventManager::TriggerEvent(GameEvent::ResumeTutorial);
}

} // namespace Tessaro::Ui::Tutorial
