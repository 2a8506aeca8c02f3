/*
 * Teaches riding, drifting and boosting as one long coroutine, started by the Ready event. Teach
 * awaits the lessons in order, and each shows its views, pauses or resumes the ride, and then
 * polls the bike, the touch state or the next button frame by frame. Drag events run beside it:
 * they are passed on to the game only while `_enableTouch` is set, and during the drift mission
 * they also pause and resume the ride. Skipping cancels the coroutine and opens the menu.
 */
#include "ingame/tutorial/TutorialManager.h"

#include "foundation/CDebug.h"
#include "foundation/GameEventManager.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeController.h"
#include "race/bike/BikeEventListener.h"
#include "race/bike/BikeStatusController.h"
#include "race/bike/ControlHub.h"

namespace Tessaro {

using namespace Ui::Tutorial;

namespace {

// Real seconds.
constexpr double PageSeconds = 1;
constexpr double PraiseSeconds = 3;

// Game seconds.
constexpr float DriftAsked = 3;
constexpr float ChargeAsked = 2;
constexpr float BoostAsked = 1;
/// What a full icon stands for while charging, and while boosting.
constexpr float FullCharge = 3;
constexpr float FullBoost = 3.5f;

/// Canvas units that the finger moves for a full turn.
constexpr float FingerTravel = 300;

constexpr const char* RewardBoxId = "S0010";
constexpr int RewardBoxLevel = 3;

// Creates the manager on the first use when the scene has none, so callers can rely on the
// reference.
AssetManager& Assets() {
    if (!AssetManager::InstanceExists()) {
        CDebug::Log("Asset is null");
        Node::Create("AssetManager").Add<AssetManager>();
    }
    return *AssetManager::Instance();
}

} // namespace

std::string TutorialManager::GetString(const std::string& key) const {
    std::string text = Assets().GetString(key);
    // A text that the assets lack comes from the debug scripts, and failing that the key itself is
    // shown.
    if (text.empty()) text = _debugScriptModels.contains(key) ? _debugScriptModels.at(key) : key;
    text = Format(text);
    // Turns a written backslash and n into a real line break, for as many as the text holds.
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

void TutorialManager::Skip() {
    // One pop-up at a time: the pointer stays set until SkipCancel clears it, and a second press
    // does nothing.
    if (_popup) return;
    _popup = Instantiate(_popupComponentPrefab, GetNode().Parent()).Require<BasicPopupComponent>();
    _popup->OpenPopupRawString(
        this, GetString("tutorialSkipMsg"), GetString("tutorialSkipBtn"), GetString("cancel"), [this] { MoveToMain(); },
        [this] { SkipCancel(); });
}

// Life and input.

void TutorialManager::OnActivate() {
    GameEventManager::StartListening(GameEvent::Ready, this, &TutorialManager::Ready2);
    GameEventManager::StartListening(GameEvent::Prepare, this, &TutorialManager::Prepare);
    GameEventManager::StartListening(GameEvent::UIShowPre, this, &TutorialManager::CloseBox);
}

void TutorialManager::OnDeactivate() {
    GameEventManager::StopListening(this);
}

void TutorialManager::OnStart() {
    for (const DebugScriptModel& script : _debugScripts)
        _debugScriptModels[script.key] = script.value;
    ApplyLight(_lightConfig);
    OnPress(this, _nextButton, [this] { Hide(_nextButton); });
    OnPress(this, _skipButton, [this] { Skip(); });
    Prepare();
}

void TutorialManager::OnBeginDrag(const PointerEvent& pointer) {
    // During the drift mission the ride stands still while no finger is down: a new drag resumes
    // it, and the end of a drag pauses it.
    if (_isHoldingTouchOnDriftGuide) Resume();
    if (_enableTouch) GameEventManager::TriggerEvent(GameEvent::BeginDrag, pointer);
}

void TutorialManager::OnDrag(const PointerEvent& pointer) {
    if (_enableTouch) GameEventManager::TriggerEvent(GameEvent::Drag, pointer);
}

void TutorialManager::OnEndDrag(const PointerEvent& pointer) {
    if (_isHoldingTouchOnDriftGuide) Pause();
    if (_enableTouch) GameEventManager::TriggerEvent(GameEvent::EndDrag, pointer);
}

void TutorialManager::Prepare() {
    CreateCharacter();
    GameEventManager::TriggerEvent(GameEvent::CreateLevel);
    Write(_nextButton->GetNode().GetInTree<Label>(), "tutorialNextBtn");
    Write(_skipButton->GetNode().GetInTree<Label>(), "tutorialSkipBtn");
}

void TutorialManager::CreateCharacter() {
    // Called for its effect: the asset manager has to exist before the bike is rolled in.
    Assets();
    _curBike = RollInPlayersBike(Assembly);
    // The course grows by the distance that the listener counts.
    _curBike->BikeEventListener = std::make_shared<BicycleController::BikeEventListener>();
    Play().Distance.Set(0);
    // The drag steering has no gesture that fires the booster.
    _curBike->GetNode().Add<Bike::BikeStatusControllerOfBoosterAfterDrift>();
}

void TutorialManager::Ready2() {
    // Ready may come more than once; the earlier lesson is cancelled so that two never drive the
    // same views.
    _lesson.Dispose();
    _lesson = Run(Teach());
    Show(_skipButton);
}

// A pop-up's own closing waits in game time, which may stand still.
void TutorialManager::SkipCancel() {
    std::exchange(_popup, nullptr)->GetNode().Destroy();
}

void TutorialManager::MoveToMain() {
    // The lesson and the ramp go first, since either could still change the time scale after it is
    // set to 1.
    _lesson.Dispose();
    _timeScaler.Dispose();
    Use<Clock>().SetTimeScale(1);
    TessaroPref::SetTutorial();
    TessaroSceneManager::Instance()->ChangeScene(SceneName::Menu);
}

// The lesson.

Routine TutorialManager::Teach() {
    co_await ShowIntro();
    co_await ShowAccel();
    co_await ShowDrift(DriftStep::GUIDE);
    co_await ShowDriftMission();
    co_await ShowDriftMissionSuccess();
    co_await ShowBooster();
    co_await ShowBoosterMission();
    co_await ShowBoosterClear();
    ShowTutorialClear();
}

Routine TutorialManager::ShowIntro() {
    Show(_introGuideView);
    for (const std::string& page : _introScriptIds) {
        Write(_introGuideText, page);
        co_await Next(PageSeconds);
    }
    Hide(_introGuideView);
}

Routine TutorialManager::ShowAccel() {
    Show(_guideView, _accelArrow);
    Write(_guideText, _accelScriptIds[0]);
    GameEventManager::TriggerEvent(GameEvent::Start);
    // The first page waits for half of the top speed, the second for the MAX status. Both then
    // pause and let the player read on without a delay.
    while (_curBike->CurSpeed() < _curBike->MaxSpeed() / 2)
        co_await NextFrame();
    Pause();
    co_await Next(0);

    Write(_guideText, _accelScriptIds[1]);
    Resume();
    while (_curBike->Status() != BikeStatus::MAX)
        co_await NextFrame();
    Pause();
    co_await Next(0);
    Hide(_guideView, _accelArrow);
}

Routine TutorialManager::ShowDrift(DriftStep step) {
    Show(_guideView);
    Write(_guideText, _driftScriptIds[static_cast<size_t>(step)]);
    if (step == DriftStep::GUIDE) {
        Show(_fingerGuideImage, _fingerAnimation);
        co_await Next(PageSeconds);
        co_return;
    }
    Show(_touchAreaImage);
    Write(_touchAreaText, "tutorialDriftAreaGuide");
    Pause();
    // Touches reach the game from here until the booster mission ends. They have to be on before
    // the wait below, which only a touch can finish.
    _enableTouch = true;
    while (!IsTouched())
        co_await NextFrame();
    _isHoldingTouchOnDriftGuide = true;
    Hide(_touchAreaImage, _guideView);
}

Routine TutorialManager::ShowDriftMission() {
    // Repeats until one hold outlasts three seconds. Letting go earlier ends HoldDrift with a
    // smaller value, and the waiting page returns with the ride paused.
    for (float held = 0; held <= DriftAsked;) {
        co_await ShowDrift(DriftStep::WAIT);
        Resume();
        Hide(_fingerAnimation);
        ShowMission(_driftMissionTitleScriptId, _driftMissionBodyScriptId);
        co_await HoldDrift(held);
        Hide(_missionView, _fingerGuideImage, _fingerIcon);
    }
    // From now on lifting the finger no longer pauses the ride, which the booster mission needs,
    // since its boost comes after the release.
    _isHoldingTouchOnDriftGuide = false;
}

Routine TutorialManager::HoldDrift(float& seconds) {
    // The count starts from zero on each attempt, so two holds of two seconds do not add up to a
    // pass.
    for (seconds = 0; IsTouched() && seconds <= DriftAsked; seconds += Use<Clock>().Delta()) {
        MoveFinger();
        co_await NextFrame();
    }
}

Routine TutorialManager::ShowDriftMissionSuccess() {
    Pause();
    ShowSuccess(_driftMissionTitleScriptId, _driftMissionSuccessScriptId);
    // The same success view serves both missions, and the bottom message belongs to the booster's;
    // ShowBoosterClear brings it back.
    Hide(*_successBottomMessageText->GetNode().Parent());
    co_await RealSeconds(PraiseSeconds);
    Hide(_successView);
}

Routine TutorialManager::ShowBooster() {
    Show(_guideView, _boosterIconImage, _boosterIconEffect);
    _boosterIconImage->GetNode().Require<Animator>().SetEnabled(true);
    for (const std::string& page : _boosterScriptIds) {
        Write(_guideText, page);
        co_await Next(PageSeconds);
    }
    Hide(_guideView, _boosterIconImage, _boosterIconEffect);
    // The ride has been paused since the drift praise, so this wait runs in real time.
    co_await RealSeconds(PageSeconds);
}

Routine TutorialManager::ShowBoosterMission() {
    Resume();
    _boosterIconImage->GetNode().Require<Animator>().SetEnabled(false);
    // An attempt passes only if a drift of at least two seconds is followed by a boost of at least
    // one. A drift of 1.5 seconds skips WatchBoost, `boost` stays below 1 and the mission text
    // returns.
    for (float boost = 0; boost < BoostAsked;) {
        Hide(_boosterIconImage, _boosterIconEffect);
        ShowMission(_boosterMissionTitleScriptId, _boosterMissionBodyScriptId);
        while (!IsTouched())
            co_await NextFrame();

        float drift = 0;
        co_await ChargeBooster(drift);
        if (drift >= ChargeAsked) co_await WatchBoost(boost);
    }
    Hide(_missionView, _boosterIconImage, _boosterIconEffect);
    // Ends whatever is left of the boost, so that the next lesson does not begin in the middle of
    // one.
    _curBike->SetStatus(BikeStatus::IDLE);
    _enableTouch = false;
}

Routine TutorialManager::ChargeBooster(float& seconds) {
    _curBike->EnabledBooster = true;
    ShowBoosterLevel(0);
    Show(_boosterIconImage);
    Hide(_missionView);
    while (IsTouched()) {
        MoveFinger();
        // Keeps the last value read while the finger was down; the caller judges the drift by it
        // after the release.
        seconds = _curBike->DriftContinuousTime;
        // The icon is full at three seconds but two are enough, so the effect appears when it is
        // about two thirds charged.
        ShowBoosterLevel(seconds / FullCharge);
        if (seconds >= ChargeAsked) {
            Hide(_fingerGuideImage, _fingerIcon);
            Show(_boosterIconEffect);
        }
        co_await NextFrame();
    }
}

Routine TutorialManager::WatchBoost(float& seconds) {
    seconds = 0;
    // The bike can still be drifting for some frames after the release. Without this wait the loop
    // below could find no boost yet and return zero.
    while (_curBike->Status() == BikeStatus::DRIFT || _curBike->Status() == BikeStatus::DRIFT_PEDAL)
        co_await NextFrame();
    while (_curBike->Status() == BikeStatus::BOOST) {
        seconds = _curBike->BoostContinuousTime;
        ShowBoosterLevel(_curBike->BoostTimer / FullBoost);
        co_await NextFrame();
    }
}

Routine TutorialManager::ShowBoosterClear() {
    Pause();
    ShowSuccess(_boosterMissionTitleScriptId, _boosterMissionSuccessScriptId);
    Show(*_successBottomMessageText->GetNode().Parent());
    Write(_successBottomMessageText, _boosterMissionSuccessBottomScriptId);
    co_await RealSeconds(PraiseSeconds);
}

void TutorialManager::ShowTutorialClear() {
    Hide(_successView, _skipButton);
    Show(_finishView);
    Write(_finishBodyText, _outroScriptId);
    Write(_finishBoxText, _openBoxMessage);
    // The ride is still paused from the praise, so it is resumed before the box is asked for.
    // Disabling the button first keeps a second press from asking again.
    OnPress(this, _finishBoxBtn, [this] {
        _finishBoxBtn->SetInteractable(false);
        Resume();
        GameEventManager::TriggerEvent(GameEvent::OpenPlayBox,
                                       std::pair<std::string, int>(RewardBoxId, RewardBoxLevel));
    });
}

// The pieces.

Routine TutorialManager::Next(double delay) {
    // Real time, because pages are also shown while the ride is paused. The button then serves as
    // the signal: its press handler hides it, and the loop ends when it is no longer active.
    if (delay > 0) co_await RealSeconds(delay);
    Show(_nextButton);
    while (_nextButton->GetNode().IsActive())
        co_await NextFrame();
}

void TutorialManager::ShowMission(const std::string& titleId, const std::string& bodyId) const {
    Show(_missionView, _fingerGuideImage, _fingerIcon);
    Write(_missionTitleText, titleId);
    Write(_missionBodyText, bodyId);
}

void TutorialManager::ShowSuccess(const std::string& titleId, const std::string& bodyId) const {
    Show(_successView);
    Write(_successTitleText, titleId);
    Write(_successBodyText, bodyId);
}

void TutorialManager::ShowBoosterLevel(float share) const {
    // Needs at least one sprite. The share is clamped and the index rounded down: with five
    // sprites 0.5 gives index 2, and the last one appears only at a full share.
    const auto last = static_cast<float>(_boosterIconSprites.size() - 1);
    _boosterIconImage->SetSprite(_boosterIconSprites[static_cast<size_t>(Clamp01(share) * last)]);
}

void TutorialManager::MoveFinger() const {
    UiRect& finger = _fingerIcon->GetRect();
    // A turn ratio of 0 puts the finger at half its own width, and ratios of 1 and -1 move it 300
    // units to either side of that.
    finger.SetX(Assembly.controlHub->TurnRatio * FingerTravel + finger.Width() / 2);
}

void TutorialManager::Write(const Ref<Label>& label, const std::string& key) const {
    label->SetRichText(GetString(key));
}

bool TutorialManager::IsTouched() const {
    return Assembly.controlHub->IsTouched;
}

void TutorialManager::StartRamp(float targetScale) {
    // Only one ramp is kept: the one under way is dropped, or both would work on the time scale at
    // once.
    _timeScaler.Dispose();
    _timeScaler = Run(StartTimeScale(targetScale));
}

} // namespace Tessaro
