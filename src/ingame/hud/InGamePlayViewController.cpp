/*
 * Connects the race to the head-up display and decides what is visible when. The first activation
 * prepares digits, sprites and the effect pool, resets the display through Init and subscribes
 * once to most of the play model. Health, speed, tutorial mode and the booster and control events
 * are taken up anew at each activation. The model's values go to setters that draw them, and the
 * block manager's callback runs Init again when a course is ready. The tutorial state decides
 * which areas show and whether the player may pause.
 */
#include "ingame/hud/InGamePlayViewController.h"

#include "foundation/GameEventManager.h"
#include "foundation/prefs/SettingPref.h"
#include "ingame/hud/BoosterProgressController.h"
#include "ingame/hud/DistancePresenter.h"
#include "platform/core/Pool.h"
#include "platform/input/Input.h"
#include "platform/reactive/Timers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "race/RaceAccess.h"
#include "race/bike/UserInputController.h"
#include "race/course/RoadBlockManager.h"
#include "race/course/RoadInfo.h"
#include "race/missions/MissionManager.h"

namespace Tessaro {

using GameStatus = ModelManager::GameStatus;

namespace {

/// Any faster, and the speed could not be read.
constexpr double SpeedRefreshSeconds = 0.1;

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes)
        if (node) node->SetActive(active);
}

void ShowOnAll(const std::vector<Ref<Image>>& images, const NumberSpriteManager::Glyph& glyph) {
    for (const Ref<Image>& image : images)
        DigitWriter::Show(*image, glyph);
}

} // namespace

void InGamePlayViewController::Init() {
    SetSpeed(0);
    SetGold(0);
    // A new course is judged against a full bar. With the value left from the last ride, a first
    // heavy blow could look like a gain and show no damage effect.
    _prevHealth = 1;
    _prevTime = 0;
    ShowCourse();
    _driftPanel.CloseAtOnce(*_driftTimeInfoArea);
    _boosterPanel.CloseAtOnce(*_boosterTimeInfoArea);

    // The first ride of the basic tutorial brings these in one by one.
    const bool shown = !IsDuringTutorial(TutorialStep::BasicStart);
    ShowControlGuide(shown);
    _boosterProgressController->GetNode().SetActive(shown);
    ShowTime(shown);
}

void InGamePlayViewController::SetPause() {
    if (Hub().IsTutorial()) return;
    Hub().PlayStatus.Set(GameStatus::Pause);
    Use<Clock>().SetTimeScale(0);
    GameEventManager::TriggerEvent(GameEvent::UIPause);
}

void InGamePlayViewController::SetSwipeSteerValue(bool enable, float steer, Vec2 panStart) {
    Node& slider = _controlSwipeSlider->GetNode();
    // The slider is placed only while it is still hidden, so it stays where the swipe began
    // instead of following later calls. This must come before SetActive, which ends that
    // condition.
    if (enable && !slider.IsActive()) _controlSwipeSlider->GetRect().SetScreenPosition(panStart);
    slider.SetActive(enable);
    // A positive steer lights the left tap image in SetTapSteerValue; the slider takes the
    // opposite sign.
    if (enable) _controlSwipeSlider->SetValue(-steer);
}

void InGamePlayViewController::SetTapSteerValue(bool enable, float steer) {
    // The condition serves as the index: false picks the unlit sprite at 0, true the lit one at 1.
    // A steer of exactly 0 lights neither side.
    _controlTabImages[0]->SetSprite(_controlTabSprites[enable && steer > 0]);
    _controlTabImages[1]->SetSprite(_controlTabSprites[enable && steer < 0]);
}

Routine InGamePlayViewController::StartDebugEffect() {
    constexpr int CountPerStar = 3;
    constexpr int Target = 5;
    constexpr float StepSeconds = 2;
    for (int stars = 0; stars <= MaxStars; ++stars) {
        SetStar(stars);
        SetMissionCount({stars * CountPerStar, Target});
        co_await Seconds(StepSeconds);
    }
    // Starts one below the maximum, which the first loop has just shown; SetStar would find
    // nothing to change for the same count.
    for (int stars = MaxStars - 1; stars >= 0; --stars) {
        SetStar(stars);
        co_await Seconds(StepSeconds);
    }
}

void InGamePlayViewController::OnActivate() {
    SetAllActive(_stageViews, _missionType == MissionType::Road);
    SetAllActive(_challangeViews, _missionType == MissionType::Challenge);
    ShowMissionArea();
    _missionBoosterTimer = MissionManager::Instance()->NeedMissionTimerUIOnRoad();
    // Comes before SetUp, because this call shows the guide regardless of the tutorial, and the
    // Init inside SetUp may then hide it again.
    ChangeControlType();
    // The pool doubles as the mark that set-up is done, so the subscriptions made there are not
    // repeated when the display is shown again. Set-up must precede the lines below: SetSpeed
    // needs the digit writer, and a damage effect needs the pool.
    if (!_uiPool) SetUp();

    Play().CurrentHp.Subscribe(WhileActive(), [this](int hp) { SetHealth(hp); });
    // Velocity is sampled by a timer instead of being followed, so it is drawn once here rather
    // than waiting for the first tick.
    SetSpeed(Play().Velocity.Value());
    Every(WhileActive(), SpeedRefreshSeconds, [this] { SetSpeed(Play().Velocity.Value()); });
    Hub().CurrentTutorialMode.Subscribe(WhileActive(), [this](TutorialMode mode) { FollowTutorial(mode); });

    GameEventManager::StartListening(GameEvent::ShowBooster, this, &InGamePlayViewController::ShowBooster);
    GameEventManager::StartListening(GameEvent::EnableBooster, this, &InGamePlayViewController::EnableBooster);
    GameEventManager::StartListening(GameEvent::ShowControlGuide, this, &InGamePlayViewController::ShowControlGuide);
    GameEventManager::StartListening(GameEvent::ChangeControlType, this, &InGamePlayViewController::ChangeControlType);
}

void InGamePlayViewController::OnDeactivate() {
    // Undoes the four registrations of OnActivate, which would otherwise pile up with each new
    // activation.
    GameEventManager::StopListening(this);
}

void InGamePlayViewController::OnFrame() {
    // The key is left to a tutorial, and does nothing while a resume counts down.
    const bool canPause = !Hub().IsTutorial() && Hub().PlayStatus.Value() != GameStatus::Pause;
    if (canPause && Use<Input>().TakeBack()) SetPause();
}

void InGamePlayViewController::SetUp() {
    // Has to come before Init, which writes the speed and the gold through this writer.
    _digits = DigitWriter(_numberImageAtlas);
    _uiPool = Use<Pools>().Get("UI");
    // Unlit first, then lit: SetTapSteerValue indexes the pair by a bool, and is called on the
    // next line.
    _controlTabSprites = {_controlSpriteAtlas.GetSprite("imgTapOff@3x"), _controlSpriteAtlas.GetSprite("imgTapOn@3x")};
    SetTapSteerValue(false, 0);
    SetFixedSprites();
    AddBoosterGlow();

    // The callback covers courses built later; the direct call below covers the display's first
    // appearance.
    _blockManager->InitFinishCallback.Subscribe(this, [this] { Init(); });
    Init();
    // Follows Init, so that any value handed over on subscribing is not wiped by Init's zeros.
    FollowRace();
}

void InGamePlayViewController::SetFixedSprites() const {
    const NumberSpriteManager::Glyph colon = NumberSpriteManager::GetSmallColon(_numberImageAtlas);
    ShowOnAll(_timeColons, colon);
    ShowOnAll(_missionTimerColons, colon);
    ShowOnAll({_boosterTimeInfoColon, _driftTimeInfoColon}, colon);
    ShowOnAll({_coinComma, _scoreThousandComma, _scoreMillionComma},
              NumberSpriteManager::GetMediumComma(_numberImageAtlas));
    ShowOnAll(_missionSlash, NumberSpriteManager::GetMissionSlash(_numberImageAtlas));
    DigitWriter::Show(*_speedUnit, NumberSpriteManager::GetSpeedUnit(_numberImageAtlas));
    DigitWriter::Show(*_coinIcon, NumberSpriteManager::GetCoinIcon(_numberImageAtlas));
    _controlSwipeBg->SetSprite(_controlSpriteAtlas.GetSprite("imgSwipe@2x"));
    _controlSwipeHandle->SetSprite(_controlSpriteAtlas.GetSprite("imgSwipeChoice@2x"));
}

void InGamePlayViewController::AddBoosterGlow() {
    _spawnedBoosterMaxEffect = Instantiate(boosterMaxEffect, &_boosterProgressController->GetNode());
    _spawnedBoosterMaxEffect->SetSiblingIndex(0);
    // _isPlayingBoosterEffect starts out true although nothing has been spawned by then. That
    // makes this first call count as a change, so the new particles really are switched off.
    SetBoosterGlow(false);
}

void InGamePlayViewController::FollowRace() {
    const PlayModel& play = Play();
    play.CollectedGold.Subscribe(this, [this](int gold) { SetGold(gold); });
    play.ElapsedTime.Subscribe(this, [this](std::int64_t milliseconds) { SetTime(milliseconds); });
    play.BoostTimer.Subscribe(this, [this](float seconds) { SetBooster(seconds); });
    play.BikeStatus.Subscribe(this, [this](BikeStatus status) { SetBikeStatus(status); });
    play.ContinuousDriftTime.Subscribe(
        this, [this](float seconds) { SetPanelTime(seconds, _driftTimeInfoSecs, _driftTimeInfoMSecs); });
    play.ContinuousBoosterTime.Subscribe(
        this, [this](float seconds) { SetPanelTime(seconds, _boosterTimeInfoSecs, _boosterTimeInfoMSecs); });

    // A challenge course has a score; a road has distance, stars and a mission count instead. The
    // early return keeps the road's read-outs from being driven on a challenge course.
    if (_missionType == MissionType::Challenge) {
        play.Score.Subscribe(this, [this](float score) { SetScore(score); });
        return;
    }
    play.Distance.Subscribe(this, [this](float metres) { _distancePresenter->SetDistance(metres); });
    play.Star.Subscribe(this, [this](int count) { SetStar(count); });
    play.IndexCount.Subscribe(this, [this](std::pair<int, int> count) { SetMissionCount(count); });
}

// Only a road block manager that already has a track gives a course to show. In other cases the
// distance bar and the score area stay as they are. Runs from each Init, so the checkpoints are
// replaced with those of the new track.
void InGamePlayViewController::ShowCourse() const {
    const auto* road = dynamic_cast<const RoadBlockManager*>(_blockManager.Get());
    if (!road || !road->GetTrack()) return;
    const RoadInfo& track = road->GetTrack()->Require<RoadInfo>();
    _distancePresenter->SetCheckPoints(track.CheckPoints, track.TotalLength);
    _distancePresenter->GetNode().SetActive(true);
    _scoreArea->SetActive(false);
}

void InGamePlayViewController::ShowMissionArea() const {
    _missionArea->SetActive(MissionManager::Instance()->NeedMissionIndexUIOnRoad());
}

// Modes other than these two change nothing. On leaving the tutorial the mission area is not
// simply shown: ShowMissionArea asks the mission manager whether the road needs it.
void InGamePlayViewController::FollowTutorial(TutorialMode mode) const {
    if (mode == TutorialMode::None) {
        ShowMissionArea();
        ShowOutsideTutorial(true);
    } else if (mode == TutorialMode::InTutorial) {
        _missionArea->SetActive(false);
        ShowOutsideTutorial(false);
    }
}

void InGamePlayViewController::ShowOutsideTutorial(bool shown) const {
    SetAllActive({_coinArea, _pauseButton->GetNode(), _driftTimeInfoArea->GetNode(), _boosterTimeInfoArea->GetNode(),
                  _evalGroup},
                 shown);
}

void InGamePlayViewController::ShowTime(bool shown) const {
    if (timeView) timeView->SetActive(shown);
    if (timeViewBG) timeViewBG->SetActive(shown);
}

// Shows the gauge but leaves its button dead until the EnableBooster event arrives, so a tutorial
// can present the booster before it may be used.
void InGamePlayViewController::ShowBooster() const {
    Node& gauge = _boosterProgressController->GetNode();
    gauge.SetActive(true);
    gauge.Require<Button>().SetInteractable(false);
}

void InGamePlayViewController::EnableBooster() const {
    _boosterProgressController->GetNode().Require<Button>().SetInteractable(true);
}

void InGamePlayViewController::ShowControlGuide(bool shown) const {
    constexpr int Tap = static_cast<int>(UserInputController::SteerInputType::TAP);
    _controlTapGroup->SetActive(shown && SettingPref::GetSteerType() == Tap);
    // The slider is hidden whatever the steering type, since SetSwipeSteerValue brings it up at
    // the point where a swipe starts. Hiding it here also lets the next swipe place it afresh.
    _controlSwipeSlider->GetNode().SetActive(false);
}

} // namespace Tessaro
