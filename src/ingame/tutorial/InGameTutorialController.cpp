/*
 * Leads the first ride through its guide pages and then counts boosts until the mission is met.
 * `_ridingStep` drives the guide, and is moved on by the next button or by Riding reports that
 * arrive through OnDone. Booster events start a timer that raises the count in the hub, and that
 * count decides how the ride ends: in the tutorial scene with success or failure, or through the
 * chooser to the menu. The chooser can also open in mid-ride, so it remembers whether a guide page
 * was waiting beneath it.
 */
#include "ingame/tutorial/InGameTutorialController.h"

#include "foundation/GameEventManager.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "ingame/tutorial/BasicTutorialController.h"
#include "lobby/main/MainPresenter.h"
#include "platform/core/SceneTree.h"
#include "platform/reactive/Timers.h"
#include "platform/ui/Button.h"
#include "race/RaceAccess.h"
#include "race/bike/ControlHub.h"
#include "race/bike/UserInputController.h"

namespace Tessaro::Ui::Tutorial {

namespace {

constexpr int BoostsAsked = 2;
constexpr double SuccessSeconds = 3.5;

bool IsMissionMet() {
    return Hub().TutorialMissionCount.Value() >= BoostsAsked;
}

} // namespace

void InGameTutorialController::OnDone(TutorialGuideStep basicStep, const std::vector<Payload>& values) {
    switch (basicStep) {
    case TutorialGuideStep::Riding: return CheckRidingStep();
    case TutorialGuideStep::RidingFinish: return Finish();
    case TutorialGuideStep::Selection: return ApplySelection(values.at(0).As<BasicSelection::Type>());
    default: throw std::out_of_range("basicStep");
    }
}

void InGameTutorialController::OnActivate() {
    AbsTutorialController::OnActivate();
    GameEventManager::StartListening(GameEvent::TutorialBooster, this, &InGameTutorialController::UpdateBooster);
    GameEventManager::StartListening(GameEvent::Start, this, &InGameTutorialController::ShowPlayUi);
}

void InGameTutorialController::OnStart() {
    IsStart = true;
    // The input itself is off until the count-down ends.
    _inputController = Use<SceneTree>().FindComponent<ControlHub>()->GetNode().Require<UserInputController>();
    FollowBike();

    SetText(_nextButtonText, "tutorialNextBtn");
    SetText(changeButtonText, "tutorialCtrlChange");
    SetText(confirmButtonText, "tutorialCtrlFix");
    SetText(_missionPlayingText, "tutorialBoosterGoal");
    OnPress(this, _nextButton, [this] { CheckRidingStep(); });
    OnPress(this, _changeButton, [this] { ShowSelection(false); });
    OnPress(this, _confirmButton, [this] { GoToMain(); });
    Hub().TutorialMissionCount.Subscribe(this, [this](int count) {
        // Confirming leads straight to the menu, so the button stays hidden until the second boost
        // has counted.
        _confirmButton->GetNode().SetActive(IsMissionMet());
        SetCount(_missionCount, count, BoostsAsked);
    });

    // The game went to the background before there was anyone to hear of it.
    if (Hub().PlayStatus.Value() == ModelManager::GameStatus::Pause) ShowPause();
}

// The guide.

void InGameTutorialController::ShowPlayUi() {
    // A first ride gets its buttons from the Accel01 page instead. A repeat after a failure has no
    // guide to pass, so its mission progress appears as soon as the ride starts.
    if (!Hub().IsTutorial() || Hub().TutorialType == TutorialStep::BasicStart) return;
    Show(_buttonView);
    if (Hub().TutorialType == TutorialStep::BasicFail) ShowMissionProgress();
}

// `_ridingStep` names the page to show next, not the one on the screen. The first call shows
// Accel01 and moves on to Accel02, which the next press then shows. The advance stops at
// ResumeMission; CompleteMission is set by SuccessMission alone.
void InGameTutorialController::CheckRidingStep() {
    // Sent ahead of the mission test below, so the event goes out even when the count is already
    // met.
    if (_ridingStep == RidingStep::BoosterGuide02) GameEventManager::TriggerEvent(GameEvent::ShowBooster);
    const bool midPage = _ridingStep == RidingStep::BoosterGuide03 || _ridingStep == RidingStep::BoosterGuide04;
    if (IsMissionMet() && !midPage) return;

    ShowRidingStep();
    if (_ridingStep < RidingStep::ResumeMission) _ridingStep = RidingStep(static_cast<int>(_ridingStep) + 1);
}

void InGameTutorialController::ShowRidingStep() {
    switch (_ridingStep) {
    case RidingStep::Accel01:
        Pause();
        Show(_arrowView, _guideView, _nextButton, _buttonView);
        return SetText(_guideText, "tutorialAccel01");
    case RidingStep::Accel02: return SetText(_guideText, "tutorialAccel02");
    case RidingStep::SteeringGuide:
        // With the next button hidden, the guide can move on only through a Riding report.
        Hide(_arrowView, _guideView, _nextButton, _changeButton);
        ShowSteeringView();
        return GameEventManager::TriggerEvent(GameEvent::ShowControlGuide, true);
    case RidingStep::ResumeGame: Resume(); return Show(_changeButton);
    case RidingStep::EndCorner:
        Pause();
        Show(_guideView, _nextButton);
        return SetText(_guideText, "tutorialBooster01");
    case RidingStep::BoosterGuide01: return SetText(_guideText, "tutorialBooster02");
    case RidingStep::BoosterGuide02:
        Show(_boosterIntro);
        Hide(_guideView);
        return SetText(_boosterIntroText, "tutorialBooster03");
    case RidingStep::BoosterGuide03: return SetText(_boosterIntroText, "tutorialBooster04");
    case RidingStep::BoosterGuide04: return SetText(_boosterIntroText, "tutorialBooster05");
    case RidingStep::MissionView:
        Hide(_boosterIntro);
        Show(_missionView, _missionIntro);
        SetText(_missionBonus, "missionReward");
        return SetText(_missionIntroText, "tutorialBoosterMission02");
    case RidingStep::ResumeMission:
        // The booster is enabled before the ride resumes, so the player can use it from the
        // mission's first moment.
        GameEventManager::TriggerEvent(GameEvent::EnableBooster);
        Resume();
        Hide(_missionIntro, _nextButton);
        return ShowMissionProgress();
    case RidingStep::CompleteMission: return;
    }
}

void InGameTutorialController::ShowSteeringView() {
    Show(_steerGuideView);
    _steerGuideView->TutorialInterface = AsReceiver();
}

void InGameTutorialController::ShowMissionProgress() const {
    Show(_missionView, _missionPlaying);
    SetText(missionBonus2, "missionReward");
    SetText(_missionDescriptionText, "tutorialBoosterBody");
}

// The mission.

void InGameTutorialController::UpdateBooster(bool inBooster) {
    if (IsMissionMet()) return;
    // Each event drops the running timer, so a boost that ends after 0.3 seconds never counts,
    // while one that lasts 0.4 does. A repeated start begins the wait again.
    _boosterDisposable.Dispose();
    if (inBooster) _boosterDisposable = After(this, BoosterIntervalSec, [this] { SuccessMission(); });
}

void InGameTutorialController::SuccessMission() {
    Hub().TutorialMissionCount.Set(Hub().TutorialMissionCount.Value() + 1);
    // The first boost only raises the count and the ride goes on; the second passes this test and
    // closes the mission.
    if (!IsMissionMet()) return;

    _ridingStep = RidingStep::CompleteMission;
    Hub().TutorialType = TutorialStep::BasicSuccess;
    Pause();
    Show(_missionSuccess, _buttonView);
    SetText(_missionSuccessText, "tutorialDriftSuccess");
    // The ride has just been paused, so the 3.5 seconds are measured in real time; in game time
    // the wait might never end.
    After(this, SuccessSeconds, std::bind_front(&InGameTutorialController::EndTutorial, this, false), TimeBase::Real);
}

// The chooser.

void InGameTutorialController::ShowSelection(bool forceEnd) {
    // Read before the button is hidden, or it would be false every time and ApplySelection would
    // resume the ride under an open guide page.
    _preNextButton = _nextButton->GetNode().IsActive();
    Hide(_nextButton);
    _forceEnd = forceEnd;
    Pause();
    Show(_selectionView);
    _selectionView->SetCurrentType(BasicSelection::StoredType());
    if (forceEnd) _selectionView->ForceEnd();
    _selectionView->TutorialInterface = AsReceiver();
}

void InGameTutorialController::ApplySelection(BasicSelection::Type type) {
    _inputController->SetSteerType(UserInputController::SteerInputType(BasicSelection::SteerTypeOf(type)));
    // A forced choice comes after the finish, so the ride is left without being resumed.
    if (_forceEnd) return GoToMain();

    // A guide may also have come up while the ride was slowing down behind the chooser.
    const bool guideIsOpen = std::exchange(_preNextButton, false) || _nextButton->GetNode().IsActive();
    // An open guide page keeps the ride paused and gets its button back; otherwise the ride
    // resumes. The exchange has already cleared the flag for the next time the chooser opens.
    guideIsOpen ? Show(_nextButton) : Resume();
    GameEventManager::TriggerEvent(GameEvent::ChangeControlType, true);
}

// The ways out.

void InGameTutorialController::Finish() {
    // Crossing the finish with the mission met offers the steering choice and then the menu. With
    // fewer than two boosts it returns to the tutorial scene, marked as BasicFail.
    IsMissionMet() ? ShowSelection(true) : EndTutorial(false);
}

void InGameTutorialController::EndTutorial(bool goToMain) {
    ReleaseRace();
    Hub().PlayStatus.Set(ModelManager::GameStatus::None);
    if (goToMain) return BasicTutorialController::EndTutorial();
    // Set before the scene changes, because the tutorial scene picks its closing message from this
    // value.
    Hub().TutorialType = IsMissionMet() ? TutorialStep::BasicSuccess : TutorialStep::BasicFail;
    TessaroSceneManager::Instance()->ChangeScene(SceneName::Tutorial);
}

void InGameTutorialController::ShowExit() {
    AskToLeave("tutorialMandatory", "cancel", main::MainPresenter::ExitProgram);
}

} // namespace Tessaro::Ui::Tutorial
