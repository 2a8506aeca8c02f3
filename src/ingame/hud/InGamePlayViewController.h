#pragma once

#include "data/models/BikeStatus.h"
#include "data/models/StageModel.h"
#include "data/models/TutorialMode.h"
#include "foundation/Payload.h"
#include "ingame/hud/DigitWriter.h"
#include "ingame/hud/TimePanel.h"
#include "platform/animation/Clip.h"
#include "platform/core/Routine.h"
#include "platform/ui/Pointer.h"
#include "race/bike/IPlayView.h"

namespace Platform {
class Button;
class Pool;
class Slider;
} // namespace Platform

namespace Tessaro {

class AbsMapBlockManager;
class BoosterProgressController;
class DistancePresenter;
class HealthGaugePresenter;

/// The head-up display. It shows the play model while the player rides, and raises the pause. It takes the drags that
/// begin on it and does nothing with them, so that a swipe which starts on a button does not click it.
class InGamePlayViewController : public Component, public IPlayView, public DragHandler {
public:
    // Set by the scene.
    MissionType _missionType = MissionType::Road;
    Ref<AbsMapBlockManager> _blockManager;
    /// Shown only on roads, and only on challenge courses.
    std::vector<Ref<Node>> _stageViews;
    std::vector<Ref<Node>> _challangeViews;
    SpriteAtlas _numberImageAtlas;
    Ref<Button> _pauseButton;
    /// The parent of the drift grades.
    Ref<Node> _evalGroup;

    Digits _speedNumbers;
    Ref<Image> _speedUnit;

    /// Either may be empty.
    Ref<Node> timeView;
    Ref<Node> timeViewBG;
    Digits _timeMinute;
    Digits _timeSecond;
    Digits _timeMilliSecond;
    std::vector<Ref<Image>> _timeColons;

    Ref<HealthGaugePresenter> _healthPresenter;
    Template damageEffect;
    /// Follows the end of the health bar.
    Ref<Node> _healthBaseEffectTransform;

    Ref<Node> _coinArea;
    Digits _coinCounts;
    Ref<Image> _coinIcon;
    Ref<Image> _coinComma;

    /// Its node also carries a Button and an Animator, whose clips may turn and scale that node.
    Ref<BoosterProgressController> _boosterProgressController;
    Template boosterMaxEffect;
    Clip _boosterWeakShakeAnim;
    Clip _boosterStrongShakeAnim;

    Ref<UiRect> _boosterTimeInfoArea;
    Ref<Image> _boosterTimeInfoColon;
    Digits _boosterTimeInfoSecs;
    Digits _boosterTimeInfoMSecs;
    Ref<UiRect> _driftTimeInfoArea;
    Ref<Image> _driftTimeInfoColon;
    Digits _driftTimeInfoSecs;
    Digits _driftTimeInfoMSecs;

    Ref<DistancePresenter> _distancePresenter;
    Ref<Node> _scoreArea;
    Digits _scoreDigits;
    Ref<Image> _scoreThousandComma;
    Ref<Image> _scoreMillionComma;

    std::vector<Ref<Image>> _stars;
    Sprite _starOnSprite;
    Sprite _starOffSprite;
    Template starOnEffect;
    Template starOffEffect;

    Ref<Node> _missionArea;
    Ref<Node> _missionTimer;
    std::vector<Ref<Image>> _missionSlash;
    /// Each carries an Animator, and an Image on its first child.
    Digits _missionCounts;
    Digits _missionMaxCounts;
    Digits _missionTimerSec;
    Digits _missionTimerMSec;
    std::vector<Ref<Image>> _missionTimerColons;

    SpriteAtlas _controlSpriteAtlas;
    Ref<Slider> _controlSwipeSlider;
    Ref<Image> _controlSwipeBg;
    Ref<Image> _controlSwipeHandle;
    Ref<Node> _controlTapGroup;
    /// Left, right.
    std::vector<Ref<Image>> _controlTabImages;

    /// The seconds of boost that fill the gauge.
    float MaxBoosterTime = 3.5f;

    /// Resets the display for a course that has just been built.
    void Init();
    /// Refused in a tutorial, which has its own pause.
    void SetPause();

    void SetMaxBoosterTime(float seconds) override { MaxBoosterTime = seconds; }
    void SetSwipeSteerValue(bool enable, float steer, Vec2 panStart) override;
    void SetTapSteerValue(bool enable, float steer) override;

    /// For development: counts the stars up and down again.
    Routine StartDebugEffect();

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    // Set-up and tutorials.
    void SetUp();
    void SetFixedSprites() const;
    void AddBoosterGlow();
    void FollowRace();
    void ShowCourse() const;
    void ShowMissionArea() const;
    void FollowTutorial(TutorialMode mode) const;
    void ShowOutsideTutorial(bool shown) const;
    void ShowTime(bool shown) const;
    void ShowBooster() const;
    void EnableBooster() const;
    void ShowControlGuide(bool shown) const;
    void ChangeControlType() const { ShowControlGuide(true); }

    // Read-outs (InGamePlayViewReadouts.cpp).
    void SetSpeed(float velocity);
    void SetGold(int gold);
    void SetTime(std::int64_t milliseconds);
    void SetMissionTimer(std::int64_t milliseconds);
    void SetScore(float score);
    void SetStar(int count);
    void SetMissionCount(std::pair<int, int> countAndTarget);
    void SetHealth(int hp);
    void SetBooster(float boostTimer);
    void SetBoosterGlow(bool on);
    void SetBoosterShake(const Clip* shake);
    void SetBoosterSound(int step);
    void SetBikeStatus(BikeStatus status);
    void SetPanelTime(float seconds, const Digits& secs, const Digits& hundredths);
    void SpawnEffect(const Template& effect, Node& parent, Vec3 position, float seconds) const;

    DigitWriter _digits;
    Ref<Pool> _uiPool;
    TimePanel _driftPanel{-100, 0.2f, 0.5f};
    TimePanel _boosterPanel{115, 0.5f, 0.2f};
    /// Unlit, lit.
    std::array<Sprite, 2> _controlTabSprites;

    /// 0..1, and the game time of the last damage effect.
    float _prevHealth = -1;
    double _prevTime = 0;
    int _prevStarCount = 0;

    Ref<Node> _spawnedBoosterMaxEffect;
    bool _isPlayingBoosterEffect = true;
    bool _isBoosterAnimationPlayed = false;
    int _prevStep = -1;

    /// The seconds that the road's mission asks a boost to last; 0 when it asks for none.
    float _missionBoosterTimer = 0;
    /// The race time at which the present boost was first seen.
    std::optional<std::int64_t> _boosterStartTime;
};

} // namespace Tessaro
