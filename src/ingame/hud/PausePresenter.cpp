/*
 * Runs the pause panel from its opening to the end of a resume. Init rebuilds the state on
 * activation, or on a direct call while the node is already active, and hangs the control
 * subscriptions on _compositeDisposable. GoResume adds its timer to the same group, so clearing
 * the group drops both. Steering changes go to the stored settings and to whichever input
 * controllers are present, while the slider works on the play model and is stored on deactivation.
 */
#include "ingame/hud/PausePresenter.h"

#include "foundation/GameEventManager.h"
#include "foundation/prefs/SettingPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "foundation/ui/Messages.h"
#include "ingame/hud/SpriteSwap.h"
#include "platform/input/Input.h"
#include "platform/reactive/Timers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "race/RaceAccess.h"
#include "race/bike/InputController.h"
#include "race/bike/UserInputController.h"
#include "race/flow/MainManager.h"

namespace Tessaro {

namespace {

using SteerInputType = UserInputController::SteerInputType;

constexpr Color BackgroundColor{0, 0, 0, 0.88f};
constexpr Color Transparent{1, 1, 1, 0};
constexpr double ResumeSeconds = 3;

SteerInputType StoredSteerType() {
    return static_cast<SteerInputType>(SettingPref::GetSteerType());
}

} // namespace

void PausePresenter::Init() {
    // Without this a repeated Init would subscribe the controls twice, and a resume still counting
    // would let the race run behind the reopened panel.
    _compositeDisposable.Clear();
    if (_isShownCountDown) _isShownCountDown->Destroy();
    _resume = false;
    panel->SetActive(true);
    backGround->SetColor(BackgroundColor);
    backGround->blocksTouches = true;

    BindSlider();
    BindButtons();
    SetFlipIcon();
    SetInputTypeIcon();
}

void PausePresenter::GoResume() {
    // The button and the back key both end here; the exchange lets the first call through and
    // turns later ones away until Init resets the flag.
    if (std::exchange(_resume, true)) return;
    GameEventManager::TriggerEvent(GameEvent::UIPlay);
    panel->SetActive(false);
    backGround->SetColor(Transparent);
    backGround->blocksTouches = false;
    // Placed beside this node rather than under it, so that RunRace can switch the node off
    // without hiding the count-down.
    _isShownCountDown = Instantiate(countDown, GetNode().Parent());
    // Real time keeps the wait independent of the time scale, which RunRace sets back to 1 when
    // the wait ends.
    After(
        _compositeDisposable, ResumeSeconds, [this] { RunRace(); }, TimeBase::Real);
}

void PausePresenter::GoHome() {
    // RunRace is not reached on this way out, so the time scale has to be put back here.
    Use<Clock>().SetTimeScale(1);
    TessaroSceneManager::Instance()->ChangeScene(SceneName::Menu);
}

void PausePresenter::GoRestart() {
    GameEventManager::TriggerEvent(GameEvent::UIRestart);
    Use<Clock>().SetTimeScale(1);
    MainManager::Instance()->RestartGame();
}

void PausePresenter::ToggleFlip() {
    const bool flip = !SettingPref::GetFlipControl();
    SettingPref::SetFlipControl(flip);
    SetFlipIcon();
    if (_inputController) _inputController->SetIsFlipControl(flip);
    if (_userInputController) _userInputController->SetIsFlipControl(flip);
}

void PausePresenter::ChangeInputType() {
    const SteerInputType current = StoredSteerType();
    if (current == SteerInputType::SWIPE || current == SteerInputType::TAP) {
        const SteerInputType other = current == SteerInputType::TAP ? SteerInputType::SWIPE : SteerInputType::TAP;
        if (_userInputController) {
            _userInputController->SetSteerType(other);
        } else {
            SettingPref::SetSteerType(static_cast<int>(other));
        }
    }
    SetInputTypeIcon();
}

void PausePresenter::ToggleCamera() {
    TessaroPref::SetSkyCamera(!TessaroPref::GetSkyCamera());
}

void PausePresenter::OnDeactivate() {
    _compositeDisposable.Clear();
    // Slider moves reach just the play model; the outcome is stored once, when the panel closes.
    if (ModelManager::InstanceExists()) SettingPref::SetSensitivity(Play().Sensitivity.Value());
}

void PausePresenter::OnFrame() {
    if (!_resume && Use<Input>().TakeBack()) GoResume();
}

void PausePresenter::BindSlider() {
    _sensitiveTitle->SetText(TextOf("settingsSensitive"));
    slider->SetValue(Play().Sensitivity.Value());
    // Subscribed after SetValue, so that filling in the slider does not write back to the model.
    slider->Changed.Subscribe(_compositeDisposable, [](float value) { Play().Sensitivity.Set(value); });
}

void PausePresenter::BindButtons() {
    homeButton->Clicked.Subscribe(_compositeDisposable, [this] { GoHome(); });
    resumeButton->Clicked.Subscribe(_compositeDisposable, [this] { GoResume(); });
    restartButton->Clicked.Subscribe(_compositeDisposable, [this] { GoRestart(); });
    flipButton->Clicked.Subscribe(_compositeDisposable, [this] { ToggleFlip(); });
    inputTypeButton->Clicked.Subscribe(_compositeDisposable, [this] { ChangeInputType(); });
    Dress(*homeButton, "btnHome");
    Dress(*resumeButton, "btnPlay");
    Dress(*restartButton, "btnAgain");
}

// The sprites of the two toggles are named after what a press changes to.

void PausePresenter::SetFlipIcon() const {
    Dress(*flipButton, SettingPref::GetFlipControl() ? "btnFlipOff" : "btnFlipOn");
}

void PausePresenter::SetInputTypeIcon() const {
    // Rests on the order of the enum: TAP and whatever follows it show "btnSwipe", lower values
    // show "btnTap".
    Dress(*inputTypeButton, StoredSteerType() >= SteerInputType::TAP ? "btnSwipe" : "btnTap");
}

void PausePresenter::Dress(const Button& button, const std::string& name) const {
    // The stem "btnHome" gives "btnHome@3x" and "btnHomePress@3x". GetOrAdd lets a later Init
    // reuse the swap component.
    button.GetNode().GetOrAdd<SpriteSwap>().SetSprites(_spriteAtlas.GetSprite(name + "@3x"),
                                                       _spriteAtlas.GetSprite(name + "Press@3x"));
}

void PausePresenter::RunRace() {
    // In the background the race is left as it is and this node stays active; a later Init brings
    // the panel back.
    if (MainManager::IsBackGround()) return;
    Use<Clock>().SetTimeScale(1);
    Hub().PlayStatus.Set(ModelManager::GameStatus::Running);
    _isShownCountDown = nullptr;
    GetNode().SetActive(false);
}

} // namespace Tessaro
