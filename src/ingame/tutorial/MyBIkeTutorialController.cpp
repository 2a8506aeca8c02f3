/*
 * Walks the player through the garage in numbered steps, each pairing a panel and a text with,
 * where needed, a cue that makes the garage offer or withdraw one of its buttons. The seller first
 * makes an offer, which can be accepted or declined. After that `_currentStep` rises by one per
 * press, except where the garage's own events must come first: the closing of the upgrade result
 * moves the guide on, and the use action brings the next button back. Finishing, skipping and
 * declining all end in EndTutorial.
 */
#include "ingame/tutorial/MyBIkeTutorialController.h"

#include "foundation/CDebug.h"
#include "foundation/GameEventManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/Messages.h"
#include "lobby/garage/TutorialCue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace Tessaro::Ui::Tutorial {

namespace {

constexpr double ClickSeconds = 0.3;

enum Panel { StatsPanel, EnhancePanel, EnhancedPanel, BreakUpPanel, UsePanel, NoPanel };

void Cue(main::TutorialCue cue) {
    GameEventManager::TriggerEvent(GameEvent::MyBikeButtonTutorial, static_cast<int>(cue));
}

} // namespace

void MyBIkeTutorialController::SendApi(bool skip) {
    SendCompletion("T03", skip);
}

void MyBIkeTutorialController::OnActivate() {
    SetString();
    GameEventManager::StartListening(GameEvent::UIBikeUpgrade, this, &MyBIkeTutorialController::EnhanceResult);
    GameEventManager::StartListening(GameEvent::MyBikeUseAction, this, &MyBIkeTutorialController::EnableNext);
}

void MyBIkeTutorialController::OnDeactivate() {
    GameEventManager::StopListening(this);
}

void MyBIkeTutorialController::OnStart() {
    ShowSeller(true);
    Show(_nextButton);
    SetText(_mainComment, _introComments[0]);
    OnClick(this, *_nextButton, std::bind_front(&MyBIkeTutorialController::OnNext, this), {.throttle = ClickSeconds});
    OnClick(this, *_skipButton, std::bind_front(&MyBIkeTutorialController::ShowQuit, this), {.throttle = ClickSeconds});
    OnPress(this, _acceptButton, [this] { ShowGuide(); });
    OnPress(this, _ignoreButton, [this] { Decline(); });
    GameEventManager::TriggerEvent(GameEvent::StartMyBikeTutorial);
}

void MyBIkeTutorialController::SetString() const {
    SetText(_nextText, "tutorialNextBtn");
    SetText(_acceptText, "tutorialNextTutorial04");
    SetText(_ignoreText, "tutorialNextTutorial01");
    SetText(_sktpText, "tutorialSkipBtn");
}

void MyBIkeTutorialController::OnNext() {
    CDebug::Log("CurrentStep : " + std::to_string(_currentStep));
    // The offer does not advance the step; only ShowGuide leaves it, by jumping to Stats.
    if (_currentStep == Offer) return ShowOffer();
    if (_currentStep == Gift) return EndTutorial(true);
    ++_currentStep;
    ShowStep();
}

void MyBIkeTutorialController::ShowOffer() const {
    Hide(_nextButton);
    Show(_selectButtons);
    SetText(_mainComment, _introComments[1]);
}

void MyBIkeTutorialController::ShowGuide() {
    ShowSeller(false);
    Hide(_selectButtons);
    Show(_nextButton, _skipButton);
    _currentStep = Stats;
    ShowStep();
}

void MyBIkeTutorialController::ShowStep() const {
    using enum main::TutorialCue;
    // Steps 2 to 6 have no case of their own: they fall to the default and turn five texts on the
    // stats panel.
    switch (_currentStep) {
    case Enhance:
        ShowPanel(EnhancePanel);
        // The next button is blocked here, so the way on is EnhanceResult, which calls OnNext once
        // the result is closed.
        _nextButton->SetInteractable(false);
        return Cue(OfferEnhance);
    case Enhanced:
        ShowPanel(EnhancedPanel);
        _nextButton->SetInteractable(true);
        return Cue(WithdrawEnhance);
    case BreakUp: ShowPanel(BreakUpPanel); return Cue(OfferBreakUp);
    case BreakUpRule: return ShowPanel(BreakUpPanel);
    case Use:
        ShowPanel(UsePanel);
        // The button stays away until the MyBikeUseAction event calls EnableNext; the press after
        // that opens the gift.
        Hide(_nextButton);
        return Cue(OfferUse);
    case Gift:
        ShowPanel(NoPanel);
        ShowSeller(true);
        Show(_giftView);
        Hide(_skipButton);
        SetText(_giftText, "tutorialNextTutorial08");
        SetText(_mainComment, _guideComments.back());
        SetText(_nextText, "tutorialNextTutorial05");
        return Cue(WithdrawUse);
    default: return ShowPanel(StatsPanel);
    }
}

void MyBIkeTutorialController::ShowPanel(int panel) const {
    // NoPanel equals GuideCount, so it matches no index and the loop hides every panel.
    for (int other = 0; other < GuideCount; ++other)
        other == panel ? Show(_guides[other]) : Hide(_guides[other]);
    // The text follows the step, not the panel: Enhance is step 7 and Stats is 2, so it shows
    // `_guideComments` index 5. Adding a step means adding a text at the same place.
    if (panel != NoPanel) SetText(_guideLabels[panel], _guideComments.at(_currentStep - Stats));
}

void MyBIkeTutorialController::ShowSeller(bool shown) const {
    _fullBackground->SetEnabled(shown);
    _halfBackground->SetEnabled(!shown);
    shown ? Show(_mainSeller) : Hide(_mainSeller);
}

void MyBIkeTutorialController::EnhanceResult(bool closed) {
    if (closed) OnNext();
}

void MyBIkeTutorialController::EnableNext() const {
    Show(_nextButton);
}

void MyBIkeTutorialController::Decline() {
    // The first no only changes the seller's speech; the second ends the tutorial as skipped.
    _ignoreStep++ == 0 ? SetText(_mainComment, _lastComments) : EndTutorial(false);
}

void MyBIkeTutorialController::ShowQuit() {
    const auto quit = [this] { EndTutorial(false); };
    AskQuestion(this, TextOf("tutorialSetup15"), "ok", quit, "tutorialNextTutorial06");
}

// Once the node is destroyed, the remaining lines use only the parameter and static calls, and
// must stay that way. The tutorial is marked done whether it was finished or skipped; only a
// finished one opens the main screen.
void MyBIkeTutorialController::EndTutorial(bool success) {
    GetNode().Destroy();
    GameEventManager::TriggerEvent(GameEvent::EndMyBikeTutorial);
    TessaroPref::SetMyBikeTutorial();
    if (success) GameEventManager::TriggerEvent(GameEvent::UIMain);
    SendApi(!success);
}

} // namespace Tessaro::Ui::Tutorial
