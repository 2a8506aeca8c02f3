// What the HUD does with each value of the play model.
#include "foundation/GameEventManager.h"
#include "foundation/audio/AudioItem.h"
#include "ingame/hud/BoosterProgressController.h"
#include "ingame/hud/HealthGaugePresenter.h"
#include "ingame/hud/InGamePlayViewController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Pool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "race/RaceAccess.h"

namespace Tessaro {

namespace {

using Size = DigitWriter::Size;

constexpr int MaxCoinCount = 99'999;
constexpr int Thousand = 1000;
constexpr int Million = 1'000'000;

constexpr float StarEffectSeconds = 3;
constexpr float StarFadeSeconds = 1;

/// The share of full health that one blow must take to show the damage effect.
constexpr float HealthEffectThreshold = 0.15f;
constexpr float HealthEffectY = -60;
constexpr float HealthEffectTermSeconds = 1;
constexpr float HealthEffectSeconds = 5;

// In the order of the steps: SetBoosterSound plays entry step - 1, and the number of entries sets
// how many steps the gauge has.
constexpr std::array GaugeSounds{AudioItem::BOOSTER_GAUGE_1, AudioItem::BOOSTER_GAUGE_2, AudioItem::BOOSTER_GAUGE_3,
                                 AudioItem::BOOSTER_GAUGE_4, AudioItem::BOOSTER_GAUGE_5};
constexpr int SilentStep = -1;

std::int64_t Milliseconds(float seconds) {
    // Rounds to the nearest millisecond, because a float often lies just under its decimal value:
    // 0.29f times 1000 is about 289.99999, which a cast would turn into 289 instead of 290.
    return std::llround(seconds * 1000.0);
}

} // namespace

void InGamePlayViewController::SetSpeed(float velocity) {
    // Rounded up, so 0 appears only when the bike is not moving forward: 0.2 reads 1 and 42.1
    // reads 43.
    _digits.SetSpriteNumbers(static_cast<int>(std::ceil(velocity)), _speedNumbers, Size::Large, true);
}

void InGamePlayViewController::SetGold(int gold) {
    _digits.SetSpriteNumbers(std::min(gold, MaxCoinCount), _coinCounts, Size::Medium, true);
    // Tests the uncapped gold, which gives the same answer because the cap lies far above a
    // thousand.
    _coinComma->GetNode().SetActive(gold >= Thousand);
}

void InGamePlayViewController::SetTime(std::int64_t milliseconds) {
    if (Hub().DuringTutorial()) return ShowTime(false);
    _digits.SetSpriteTime(milliseconds, _timeMinute, _timeSecond, _timeMilliSecond, Size::Small);
    SetMissionTimer(milliseconds);
}

// Counts down from the mission's boost time, starting at the first tick that sees the booster on.
// With a 3 second mission first seen at 12,000 ms, the tick at 13,250 shows 3,000 - 1,250 = 1,750
// ms. The display stops at 0 if the boost lasts longer.
void InGamePlayViewController::SetMissionTimer(std::int64_t milliseconds) {
    const bool isTiming = _missionBoosterTimer > 0 && Play().IsBoosterOn && milliseconds > 0;
    _missionTimer->SetActive(isTiming);
    // Forgetting the start lets the next boost count from the full time again.
    if (!isTiming) return _boosterStartTime.reset();

    if (!_boosterStartTime) _boosterStartTime = milliseconds;
    const std::int64_t remaining = Milliseconds(_missionBoosterTimer) - (milliseconds - *_boosterStartTime);
    _digits.SetSpriteTime(std::max<std::int64_t>(remaining, 0), {}, _missionTimerSec, _missionTimerMSec,
                          Size::MissionSmall);
}

void InGamePlayViewController::SetScore(float score) {
    const int points = static_cast<int>(std::ceil(score));
    _digits.SetSpriteNumbers(points, _scoreDigits, Size::Medium, true);
    // The commas go by the rounded points, as the digits do: a score of 999.2 is drawn as 1000 and
    // needs its comma.
    _scoreThousandComma->GetNode().SetActive(points >= Thousand);
    _scoreMillionComma->GetNode().SetActive(points >= Million);
}

void InGamePlayViewController::SetStar(int count) {
    const int before = std::exchange(_prevStarCount, count);
    for (int index = 0; index < std::ssize(_stars); ++index) {
        const bool lit = index < count;
        // Only stars whose state differs between the two counts are touched. Going from 1 to 3
        // lights indices 1 and 2; going from 3 to 2 puts out index 2 alone; a repeated count does
        // nothing.
        if (lit == (index < before)) continue;

        Image& star = *_stars[index];
        star.SetSprite(lit ? _starOnSprite : _starOffSprite);
        SpawnEffect(lit ? starOnEffect : starOffEffect, star.GetNode(), Vec3(0), StarEffectSeconds);
        if (lit) {
            star.SetAlpha(0);
            FadeTo(star, 1, StarFadeSeconds);
        }
    }
}

void InGamePlayViewController::SetMissionCount(std::pair<int, int> countAndTarget) {
    _digits.SetSpriteNumbers(countAndTarget.first, _missionCounts, Size::Mission, true);
    _digits.SetSpriteNumbers(countAndTarget.second, _missionMaxCounts, Size::MissionSmall, true);
    for (const Ref<Image>& digit : _missionCounts) {
        // The child image repeats the digit's sprite, so this has to follow the SetSpriteNumbers
        // call that chooses it.
        digit->GetNode().Child(0).Require<Image>().SetSprite(digit->GetSprite());
        auto& animator = digit->GetNode().Require<Animator>();
        animator.SetController(animator.Controller());
    }
}

void InGamePlayViewController::SetHealth(int hp) {
    const float health = Clamp01(static_cast<float>(hp) / PlayModel::FullHealth);
    HealthGaugePresenter& gauge = *_healthPresenter;
    // Must come first: it updates the gauge's Position and Angle, which are read at the end of
    // this method.
    gauge.SetHealth(health);

    const double now = Use<Clock>().Time();
    // Compares with the previous reading only, so small losses do not add up: a drop from 1 to 0.8
    // qualifies, two drops of 0.1 do not. The time check keeps effects more than a second apart.
    if (now - _prevTime > HealthEffectTermSeconds && _prevHealth - health > HealthEffectThreshold) {
        // Measured from the middle of the gauge: at health 0.75 and width 400 the effect sits 100
        // to the right.
        const Vec3 barEnd{(health - 0.5f) * gauge.Width(), HealthEffectY, 0};
        SpawnEffect(damageEffect, gauge.GetNode(), barEnd, HealthEffectSeconds);
        _prevTime = now;
    }
    _prevHealth = health;

    UiRect::Of(*_healthBaseEffectTransform).SetX(gauge.Position);
    _healthBaseEffectTransform->SetLocalEuler({0, 0, gauge.Angle});
}

void InGamePlayViewController::SetBooster(float boostTimer) {
    // The sign of the timer tells the phase, negative while the boost fires, and its size gives
    // the fill. With a maximum of 3.5, both 1.75 and -1.75 fill half the gauge.
    const float progress = Clamp01(std::abs(boostTimer / MaxBoosterTime));
    const bool isFiring = boostTimer < 0;
    const bool isFull = progress >= 1;
    _boosterProgressController->SetProgress(progress);
    SetBoosterGlow(isFiring || isFull);
    SetBoosterShake(isFiring ? &_boosterStrongShakeAnim : isFull ? &_boosterWeakShakeAnim : nullptr);
    // The cast rounds down to a step of 0 to 5: below a fifth the gauge is silent, half full gives
    // step 2, and only a full gauge gives step 5.
    SetBoosterSound(isFiring ? SilentStep : static_cast<int>(progress * GaugeSounds.size()));
}

void InGamePlayViewController::SetBoosterGlow(bool on) {
    // The booster value changes constantly, so the particle systems are searched for only when the
    // glow really switches.
    if (std::exchange(_isPlayingBoosterEffect, on) == on) return;
    for (ParticleSystem* particles : _spawnedBoosterMaxEffect->GetAllInTree<ParticleSystem>())
        particles->emitting = on;
}

/// A shake that is playing goes on until none is asked for.
void InGamePlayViewController::SetBoosterShake(const Clip* shake) {
    const bool shakes = shake != nullptr;
    if (std::exchange(_isBoosterAnimationPlayed, shakes) == shakes) return;
    Node& gauge = _boosterProgressController->GetNode();
    gauge.Require<Animator>().SetController(shakes ? AnimatorController({{"Shake", *shake}}) : AnimatorController());
    // A clip may be cut off in mid-swing, so the turn and scale it left on the gauge are cleared.
    gauge.SetLocalRotation(NoRotation);
    gauge.SetLocalScale(1);
}

void InGamePlayViewController::SetBoosterSound(int step) {
    // The step is stored even when it makes no sound. After a boost has set SilentStep, refilling
    // the gauge therefore sounds each step again.
    if (std::exchange(_prevStep, step) == step || step < 1) return;
    GameEventManager::TriggerEvent(GameEvent::PlayEffectAudio, GaugeSounds.at(step - 1));
}

void InGamePlayViewController::SetBikeStatus(BikeStatus status) {
    switch (status) {
    // Leaves both panels as they are, while any status not named here closes both. BOOST and DRIFT
    // open their own panel without closing the other, so the two can be visible together.
    case BikeStatus::DRIFT_PEDAL: break;
    case BikeStatus::BOOST: _boosterPanel.Open(*_boosterTimeInfoArea); break;
    case BikeStatus::DRIFT: _driftPanel.Open(*_driftTimeInfoArea); break;
    default: _driftPanel.Close(*_driftTimeInfoArea); _boosterPanel.Close(*_boosterTimeInfoArea);
    }
}

void InGamePlayViewController::SetPanelTime(float seconds, const Digits& secs, const Digits& hundredths) {
    _digits.SetSpriteTime(Milliseconds(seconds), {}, secs, hundredths, Size::MissionSmall);
}

void InGamePlayViewController::SpawnEffect(const Template& effect, Node& parent, Vec3 position, float seconds) const {
    Node& instance = _uiPool->Spawn(effect, &parent);
    instance.SetLocalPosition(position);
    _uiPool->DespawnAfter(instance, seconds);
}

} // namespace Tessaro
