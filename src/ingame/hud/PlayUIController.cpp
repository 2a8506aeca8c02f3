/*
 * Turns race events into switches of the four views. Listening lasts as long as the component is
 * active. The briefing is handed to PreparePresenter, whose UIPlay event at the end of the
 * count-down brings up the HUD; a resume from the pause panel raises the same event. The current
 * result screen is held in _shownGameOverView, and handlers that move on from a result destroy it
 * first.
 */
#include "ingame/hud/PlayUIController.h"

#include "foundation/GameEventManager.h"
#include "ingame/hud/PausePresenter.h"
#include "ingame/hud/PreparePresenter.h"
#include "ingame/tutorial/AbsTutorialController.h"
#include "race/RaceAccess.h"

namespace Tessaro {

void PlayUIController::OnActivate() {
    GameEventManager::StartListening(GameEvent::UIGameMission, this, &PlayUIController::ShowMission);
    GameEventManager::StartListening(GameEvent::UICountDown, this, &PlayUIController::ShowCountDown);
    GameEventManager::StartListening(GameEvent::UIPause, this, &PlayUIController::ShowPause);
    GameEventManager::StartListening(GameEvent::UIPlay, this, &PlayUIController::ShowPlay);
    GameEventManager::StartListening(GameEvent::UIOver, this, &PlayUIController::HidePlay);
    GameEventManager::StartListening(GameEvent::UIResult, this, &PlayUIController::ShowOver);
    GameEventManager::StartListening(GameEvent::UIRestart, this, &PlayUIController::Restart);
    GameEventManager::StartListening(GameEvent::UIMissionCompleted, this, &PlayUIController::ShowMissionComplete);
}

void PlayUIController::OnDeactivate() {
    GameEventManager::StopListening(this);
}

void PlayUIController::ShowMission(const Payload& mission) {
    DestroyResult();
    // An empty payload means a race without a mission. Anything else must hold exactly a
    // shared_ptr to MissionModel, or the call throws.
    if (mission.IsEmpty()) return ShowCountDown();
    const auto* model = mission.Find<std::shared_ptr<MissionModel>>();
    if (!model) throw std::invalid_argument("mission is not MissionModel!!");
    missionView->Require<PreparePresenter>().SetMission(*model);
}

void PlayUIController::ShowCountDown() {
    missionView->Require<PreparePresenter>().ShowCountdown();
}

void PlayUIController::ShowPause() {
    if (Hub().DuringTutorial() || Ui::Tutorial::AbsTutorialController::HasTakenOver()) return;
    // Activating a node that is already active would not run OnActivate, so a pause during the
    // resume count-down needs Init called directly. HidePlay then takes back the HUD that the
    // resume had shown.
    if (pauseView->IsActive()) pauseView->Require<PausePresenter>().Init();
    pauseView->SetActive(true);
    HidePlay();
}

void PlayUIController::ShowPlay() {
    DestroyResult();
    inPlayView->SetActive(true);
}

void PlayUIController::HidePlay() {
    inPlayView->SetActive(false);
}

void PlayUIController::ShowOver() {
    DestroyResult();
    HidePlay();
    pauseView->SetActive(false);
    gameOverView->SetActive(true);
    _shownGameOverView = Instantiate(ResultOfRace(), gameOverView.Get());
}

void PlayUIController::Restart() {
    DestroyResult();
    gameOverView->SetActive(false);
    pauseView->SetActive(false);
    // The HUD stays hidden until the next UIPlay.
    HidePlay();
}

void PlayUIController::ShowMissionComplete() {
    DestroyResult();
    missionView->Require<PreparePresenter>().ShowMissionComplete();
}

const Template& PlayUIController::ResultOfRace() const {
    if (Hub().CurrentStageModel.MissionType == MissionType::Challenge) return challengeResult;
    // A road needs both the Success status and at least one star: Success with 0 stars still gives
    // roadFailure. A challenge has one screen whatever the outcome.
    const bool cleared = Hub().PlayStatus.Value() == ModelManager::GameStatus::Success && Play().Star.Value() > 0;
    return cleared ? roadSuccess : roadFailure;
}

void PlayUIController::DestroyResult() {
    // The reference is emptied before the node goes, so a second call finds nothing to destroy.
    if (const Ref<Node> result = std::exchange(_shownGameOverView, nullptr)) result->Destroy();
}

} // namespace Tessaro
