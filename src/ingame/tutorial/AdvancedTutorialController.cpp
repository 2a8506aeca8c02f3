/*
 * Runs the advanced tutorial as a chain of steps: intro, guide, mission and finish. The views and
 * the bike report to OnDone, which starts the next part, while _guideStep decides what the next
 * button and a tutorial point on the track do. The guide spans two steps, because the player rides
 * on between its two halves. Every way out goes through MarkDone; after it the race is restarted,
 * or, when the intro is declined on the booster tutorial map, simply goes on.
 */
#include "ingame/tutorial/AdvancedTutorialController.h"

#include "foundation/GameEventManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Clicks.h"
#include "platform/reactive/Timers.h"
#include "platform/ui/Button.h"
#include "race/RaceAccess.h"
#include "race/flow/MainManager.h"
#include "race/missions/MissionManager.h"

namespace Tessaro::Ui::Tutorial {

namespace {

constexpr int EliminationsAsked = 1;
/// Real seconds for which the mission is announced, and its success celebrated.
constexpr double BannerSeconds = 2;

} // namespace

// The intro.

void AdvancedIntro::OnStart() {
    OnPress(this, _nextButton, [this] { ShowIntro(); });
    OnPress(this, _ignoreButton, [this] { Ignore(); });
    OnPress(this, _doneButton, [this] { Close(TutorialGuideStep::Ignore); });
    SetText(_nextText, "tutorialNextTutorial02");
    SetText(_ignoreText, "tutorialNextTutorial01");
    ShowIntro();
}

void AdvancedIntro::ShowIntro() {
    // The stage counts the comments already shown. With a MaxStage of 3, three calls show comments
    // 0, 1 and 2, the third unlocks the ignore button, and a fourth closes the intro.
    if (_currentStage >= MaxStage) return Close(TutorialGuideStep::Intro);
    _textComponent->Show(IntroComments[_currentStage++]);
    _ignoreButton->SetInteractable(_currentStage == MaxStage);
}

void AdvancedIntro::Ignore() {
    _textComponent->Show(IgnoreComment);
    // Leaves the done button as the one way on; it closes the intro with Ignore, which the
    // controller takes as declining.
    Hide(_nextButton, _ignoreButton);
    SetText(_doneButtonText, "tutorialNextBtn");
    Show(_doneButton);
}

void AdvancedIntro::Close(TutorialGuideStep step) const {
    Report(step);
    Hide(GetNode());
}

// The guide.

void AdvancedGuide::OnNext() {
    // The counter moves before the choice, so a case names the step being entered. The next button
    // and the tutorial points on the track both drive it, and the enumerators must stay in the
    // order of play.
    switch (++_stepCount) {
    case CheckPoint: Hide(_healthView); return ShowCheckPointView();
    // Lets the player ride on. The button is hidden meanwhile, and the next tutorial point calls
    // this method again for Healed.
    case Riding: Hide(_checkView); return Report(TutorialGuideStep::Resume);
    // Stops the ride again, then reuses the health view that CheckPoint had hidden.
    case Healed: MissionInterface->PauseGame(); return ShowGuideView("tutorialBooster13");
    case Distance: Hide(_healthView); return ShowDistanceView();
    case Charging:
        Hide(_distanceView);
        Show(_boosterView);
        return SetText(_boosterText, "tutorialBooster15");
    case Firing: return SetText(_boosterText, "tutorialBooster16");
    case Eliminating: return SetText(_boosterText, "tutorialBooster17");
    case Done: Hide(GetNode()); return Report(TutorialGuideStep::Guide);
    default: return;
    }
}

void AdvancedGuide::ShowGuideView(const std::string& textId) const {
    Show(_healthView);
    SetText(_healthText, textId);
}

void AdvancedGuide::ShowCheckPointView() const {
    Show(_checkView);
    SetText(_checkpointText, "tutorialBooster12");
}

void AdvancedGuide::ShowDistanceView() const {
    Show(_distanceView);
    SetText(_distanceText, "tutorialBooster14");
}

// The mission.

void MissionViewComponent::OnActivate() {
    GameEventManager::StartListening(GameEvent::TutorialEliminate, this, &MissionViewComponent::SuccessMission);
}

void MissionViewComponent::OnDeactivate() {
    GameEventManager::StopListening(this);
}

void MissionViewComponent::OnStart() {
    Show(_missionView);
    SetText(_headerText, "tutorialBoosterMission01");
    SetText(_missionText, "tutorialBoosterMission03");
    SetText(_descriptionText, "tutorialBoosterMission03");
    SetText(_successText, "missionSuccess");
    SetText(_boxText, "missionReward");
    SetText(_inBoxText, "missionReward");
    // Counted in real time, because the guide has left the ride standing still and game time would
    // not move.
    After(WhileActive(), BannerSeconds, std::bind_front(&MissionViewComponent::HideMissionView, this), TimeBase::Real);
}

void MissionViewComponent::HideMissionView() const {
    Hide(_missionView);
    ResumeGame();
    ShowPlayingView();
}

void MissionViewComponent::ResumeGame() const {
    // Reset before the ride moves again, so the count starts from zero for this mission.
    Hub().TutorialMissionCount.Set(0);
    MissionView->ResumeGame({});
}

void MissionViewComponent::ShowPlayingView() const {
    SetCount(_countText, 0, EliminationsAsked);
    Show(_playingView);
}

void MissionViewComponent::SuccessMission() const {
    const int count = Hub().TutorialMissionCount.Value() + 1;
    Hub().TutorialMissionCount.Set(count);
    SetCount(_countText, count, EliminationsAsked);
    // Equality reports the success once: the first elimination makes the count 1 and matches, a
    // second makes it 2 and only updates the display.
    if (count != EliminationsAsked) return;
    Show(_successView);
    Report(TutorialGuideStep::SuccessMission);
}

// The controller.

void AdvancedTutorialController::SendApi(bool skip) {
    SendCompletion("T02", skip);
}

void AdvancedTutorialController::OnDone(TutorialGuideStep step, const std::vector<Payload>&) {
    switch (step) {
    case TutorialGuideStep::Riding: return OnTutorialPoint();
    case TutorialGuideStep::Intro: return StartGuide();
    case TutorialGuideStep::Resume:
        _guideStep = AdvanceStep::GuideResume;
        Hide(_nextButton);
        return Resume();
    case TutorialGuideStep::Guide: return StartMission();
    case TutorialGuideStep::SuccessMission: return OnMissionMet();
    case TutorialGuideStep::RidingFinish:
        Pause();
        // After a success the timer of OnMissionMet brings up the finish view. Showing it here as
        // well would put its first text back while _finishStep has perhaps moved on.
        if (!_missionSuccess) ShowFinish();
        return;
    case TutorialGuideStep::Ignore: return Decline();
    case TutorialGuideStep::Selection: return;
    }
}

void AdvancedTutorialController::OnStart() {
    FollowBike();
    _guideView->TutorialInterface = AsReceiver();
    _guideView->MissionInterface = {*this, *this};

    SetText(_nextButtonText, "tutorialNextBtn");
    OnPress(this, _nextButton, [this] { OnNext(); });
    Hide(skipButton);
    SetText(skipButtonText, "tutorialSkipBtn");
    OnClick(this, *skipButton, [this] {
        // When a guide already holds the ride, there is no need for another ramp.
        if (!IsPause) StartRamp(FrozenScale);
        ShowQuit();
    });
}

void AdvancedTutorialController::OnNext() {
    if (_guideStep == AdvanceStep::Guide || _guideStep == AdvanceStep::GuideResume) {
        _guideView->OnNext();
    } else if (_guideStep == AdvanceStep::Finish) {
        // The first press swaps in the second text, the next one ends the tutorial. In the intro
        // and mission steps the button does nothing here.
        _finishStep++ == 0 ? SetText(_finishText, "tutorialBooster19") : EndTutorial();
    }
}

void AdvancedTutorialController::OnTutorialPoint() {
    // Set at the first point, from which on the back key and the pause belong to the tutorial. The
    // step stays at Intro until the intro reports back.
    IsStart = true;
    if (_guideStep == AdvanceStep::Intro) {
        Pause();
        Show(_advancedIntro);
        _advancedIntro->TutorialInterface = AsReceiver();
    } else if (_guideStep == AdvanceStep::GuideResume) {
        Show(_nextButton);
        _guideView->OnNext();
    }
}

void AdvancedTutorialController::StartGuide() {
    // The ride is not resumed here: the pause from the intro lasts until the guide reports Resume.
    _guideStep = AdvanceStep::Guide;
    Show(_nextButton, _guideView, skipButton);
    Hub().CurrentTutorialMode.Set(TutorialMode::InTutorial);
}

// The ride stays held while the mission is announced; the mission view itself resumes it when the
// banner goes.
void AdvancedTutorialController::StartMission() {
    _guideStep = AdvanceStep::Mission;
    Hide(_nextButton);
    Show(_missionView);
    _missionView->MissionView = {*this, *this};
    _missionView->TutorialInterface = AsReceiver();
}

void AdvancedTutorialController::OnMissionMet() {
    Pause();
    Hide(skipButton);
    _guideStep = AdvanceStep::Finish;
    // Must be set before the finish line is reported, as OnDone reads it there, and MarkDone later
    // sends the tutorial as completed rather than skipped.
    _missionSuccess = true;
    // Real time again, since Pause is bringing game time to a stop.
    After(this, BannerSeconds, std::bind_front(&AdvancedTutorialController::ShowFinish, this), TimeBase::Real);
}

void AdvancedTutorialController::ShowFinish() {
    _guideStep = AdvanceStep::Finish;
    // Both views are hidden because the finish line can be reached during the guide as well as
    // during the mission.
    Hide(_missionView, _guideView);
    Show(_finishView, _nextButton);
    SetText(_finishText, "tutorialBooster18");
}

// The ways out.

void AdvancedTutorialController::ShowQuit() {
    AskToLeave("tutorialSetup15", "tutorialNextTutorial06", [this] { EndTutorial(); });
}

void AdvancedTutorialController::Decline() {
    MarkDone();
    // On any other map the race starts afresh. On the booster tutorial map the ride under way
    // continues without the tutorial.
    if (Hub().CurrentStageModel.MapId.Value() != MainManager::BoosterTutorialMap) return RestartRace();

    // The race is the player's again from here, and a pause of theirs must not be undone by the ramp.
    IsStart = false;
    const auto vanish = [this] { GetNode().Destroy(); };
    // The node goes when the ramp's action runs, or as soon as the player pauses, whichever comes
    // first.
    Resume(vanish);
    Hub().PlayStatus.Changed().Subscribe(this, [vanish](ModelManager::GameStatus status) {
        if (status == ModelManager::GameStatus::Pause) vanish();
    });
}

void AdvancedTutorialController::EndTutorial() {
    MarkDone();
    RestartRace();
}

void AdvancedTutorialController::MarkDone() const {
    // Leaving before the mission is met counts as a skip, even from the finish view.
    SendApi(!_missionSuccess);
    TessaroPref::SetTutorial();
    Hub().CurrentTutorialMode.Set(TutorialMode::None);
}

void AdvancedTutorialController::RestartRace() {
    // Closes the dialog and restores full speed first, so the restarted race does not begin with a
    // frozen clock.
    ReleaseRace();
    MissionManager::Instance()->InitValues();
    GameEventManager::TriggerEvent(GameEvent::UIRestart);
    GetNode().Destroy();
    MainManager::Instance()->RestartGame();
}

} // namespace Tessaro::Ui::Tutorial
