/*
 * Runs the scene that opens and closes the basic tutorial. The Ready event makes
 * `Hub().TutorialType` pick either the welcome pages or a closing message. The end of the welcome
 * opens the chooser, and the chooser's report stores the steering and loads the road game. The
 * closing message leads to the menu, or back to the chooser and so to another ride.
 */
#include "ingame/tutorial/BasicTutorialController.h"

#include "foundation/GameEventManager.h"
#include "foundation/prefs/SettingPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "race/RaceAccess.h"

namespace Tessaro::Ui::Tutorial {

void BasicIntro::ShowIntro() {
    // The controller makes the first call and the button the later ones. With three pages, calls
    // one to three show indexes 0 to 2, and the fourth, on the third press, reports and hides the
    // view.
    if (_currentStage < MaxStage) return _textComponent->Show(IntroComments[_currentStage++]);
    Report(TutorialGuideStep::Intro);
    Hide(GetNode());
}

void BasicIntro::OnStart() {
    OnPress(this, _nextButton, [this] { ShowIntro(); });
    SetText(_nextButtonText, "tutorialNextBtn");
}

void BasicTutorialController::EndTutorial() {
    SendApi();
    TessaroPref::SetBasicTutorial();
    // The ride's controller also ends through here, and its chooser pauses the ride first, so the
    // scale is set to 1 rather than taken for granted.
    Use<Clock>().SetTimeScale(1);
    Hub().CurrentTutorialMode.Set(TutorialMode::None);
    TessaroSceneManager::Instance()->ChangeScene(SceneName::Menu);
}

void BasicTutorialController::SendApi() {
    SendCompletion("T01", false);
}

void BasicTutorialController::OnDone(TutorialGuideStep step, const std::vector<Payload>& values) {
    if (step == TutorialGuideStep::Intro) {
        ShowSelection(true);
    } else if (step == TutorialGuideStep::Selection) {
        // `at` throws when the report carries no value, before anything is stored or loaded.
        SettingPref::SetSteerType(BasicSelection::SteerTypeOf(values.at(0).As<BasicSelection::Type>()));
        TessaroSceneManager::Instance()->ChangeScene(SceneName::RoadGame);
    }
}

void BasicTutorialController::OnActivate() {
    GameEventManager::StartListening(GameEvent::Ready, this, &BasicTutorialController::ShowIntro);
}

void BasicTutorialController::OnDeactivate() {
    GameEventManager::StopListening(this);
}

void BasicTutorialController::OnStart() {
    ApplyLight(_lightConfig);
    Hub().CurrentTutorialMode.Set(TutorialMode::InTutorial);
    CreateCharacter();
    GameEventManager::TriggerEvent(GameEvent::CreateLevel);

    SetText(_confirmText, "tutorialCtrlFix");
    OnPress(this, _confirmButton, EndTutorial, AudioItem::BUTTON_CLICK_2);
    SetText(_changeText, "tutorialCtrlChange");
    OnPress(this, _changeButton, [this] {
        Hide(_completeView);
        ShowSelection(false);
    });
}

void BasicTutorialController::ShowIntro() {
    switch (Hub().TutorialType) {
    case TutorialStep::BasicStart:
        Show(_basicIntro);
        _basicIntro->TutorialInterface = {*this, *this};
        return _basicIntro->ShowIntro();
    case TutorialStep::BasicSuccess: return ShowCompletion("tutorialBooster07");
    case TutorialStep::BasicFail: return ShowCompletion("tutorialBooster20");
    case TutorialStep::Advanced: return;
    }
}

void BasicTutorialController::ShowCompletion(const std::string& messageId) const {
    Show(_completeView);
    SetText(_completeMessage, messageId);
}

void BasicTutorialController::ShowSelection(bool init) {
    Show(_basicSelection);
    // Tap is the preselection for a player who has not chosen yet; the change button passes false
    // and gets the stored choice.
    _basicSelection->SetCurrentType(init ? BasicSelection::Type::Tap : BasicSelection::StoredType());
    _basicSelection->TutorialInterface = {*this, *this};
}

} // namespace Tessaro::Ui::Tutorial
