/*
 * Drives the views that tutorials share: text that grows letter by letter, a choice of steering
 * type and a guide to that steering. The chooser and the guide report to TutorialInterface, then
 * hide their own nodes. The guide picks its page from the stored setting, so a new choice must be
 * stored before the guide is created.
 */
#include "ingame/tutorial/TutorialViews.h"

#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/prefs/SettingPref.h"
#include "foundation/ui/Messages.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "race/bike/UserInputController.h"

namespace Tessaro::Ui::Tutorial {

namespace {

using SteerInputType = UserInputController::SteerInputType;

constexpr double LetterSeconds = 0.1;

} // namespace

void ReportingView::Report(TutorialGuideStep step, const std::vector<Payload>& values) const {
    if (TutorialInterface) TutorialInterface->OnDone(step, values);
}

// The typewriter.

void TextComponent::Show(const std::string& id) {
    // Two running texts would both set the revealed count of the same label, so the old one ends
    // first.
    _currentCoroutine.Dispose();
    _currentCoroutine = Run(ShowText(TextOf(id)));
}

// The whole text is laid out first, so that no word jumps to the next line as it grows.
Routine TextComponent::ShowText(std::string comment) {
    if (comment.empty()) co_return;
    _text->SetRichText(comment);
    // Starting at 1 shows the first letter at once. A text of 30 letters takes 30 waits of 0.1 s,
    // so 3 real seconds; the last wait follows the last letter.
    for (size_t letters = 1; letters <= _text->Length(); ++letters) {
        _text->SetRevealed(letters);
        co_await RealSeconds(LetterSeconds);
    }
}

// The chooser.

BasicSelection::Type BasicSelection::StoredType() {
    // A stored figure other than the one for tap reads as Swipe, so None is never returned.
    return SettingPref::GetSteerType() == SteerTypeOf(Type::Tap) ? Type::Tap : Type::Swipe;
}

int BasicSelection::SteerTypeOf(Type type) {
    return static_cast<int>(type == Type::Tap ? SteerInputType::TAP : SteerInputType::SWIPE);
}

void BasicSelection::SetCurrentType(Type type) {
    _currentType = type;
    ShowButtons();
}

void BasicSelection::ForceEnd() const {
    // SetString writes the same label when the chooser is created, and would overwrite an earlier
    // call.
    SetText(_selectTitle, "tutorialCtrlFix");
}

void BasicSelection::OnCreate() {
    SetString();
    // Without a choice there is nothing to confirm; ShowButtons enables the button once a type is
    // set.
    _selectButton->SetInteractable(_currentType != Type::None);
    _tapButton->Clicked.Subscribe(this, [this] { Select(Type::Tap); });
    _swipeButton->Clicked.Subscribe(this, [this] { Select(Type::Swipe); });
    const auto confirm = [this] {
        Report(TutorialGuideStep::Selection, {_currentType});
        Hide(GetNode());
    };
    OnPress(this, _selectButton, confirm, AudioItem::BUTTON_CLICK_2);
}

void BasicSelection::SetString() const {
    SetText(_title, "tutorialCtrlSelect01");
    SetText(_tapTitle, "tutorialCtrlTab");
    SetText(_swipeTitle, "tutorialCtrlSwipe");
    SetText(_selectTitle, "tutorialCtrlTryout");
    SetText(_commentText, "tutorialCtrlSelect02");
}

void BasicSelection::ShowButtons() const {
    if (_currentType == Type::None) return;
    _selectButton->SetInteractable(true);
    _tapSelectImage->SetEnabled(_currentType == Type::Tap);
    _swipeSelectImage->SetEnabled(_currentType == Type::Swipe);
}

void BasicSelection::Select(Type type) {
    PlaySound(AudioItem::BUTTON_CLICK_1);
    SetCurrentType(type);
}

// The steering guide.

void GuideComponent::Done() const {
    Report(TutorialGuideStep::Riding);
    Hide(GetNode());
}

void GuideComponent::OnCreate() {
    for (const Ref<Button>& button : _confirmButtons)
        OnPress(this, button, std::bind_front(&GuideComponent::Done, this), AudioItem::BUTTON_CLICK_2);
    // The other page is not hidden here, so both have to start inactive in the template.
    Show(BasicSelection::StoredType() == BasicSelection::Type::Tap ? _tapScreen : _swipeScreen);
}

void GuideView::OnStart() {
    const bool tap = _steering == BasicSelection::Type::Tap;
    SetText(_title, tap ? "tutorialCtrlTab" : "tutorialCtrlSwipe");
    SetText(_descriptions, tap ? "tutorialDrift02" : "tutorialDrift01");
    SetText(_ok, "ok");
}

} // namespace Tessaro::Ui::Tutorial
