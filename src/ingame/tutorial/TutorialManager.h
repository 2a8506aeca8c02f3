#pragma once

#include "ingame/tutorial/Tutoring.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Pointer.h"
#include "race/bike/BikeAssembly.h"
#include "race/course/EnvironmentLightConfig.h"

#include <map>

namespace Platform {
class Image;
}

namespace Tessaro {

class BasicPopupComponent;

/// A first ride in one continuous scene, which is no part of the game's flow: speed, a held drift, a boost out of a
/// drift, and a reward box. Its node covers the screen and hands the drags on it to the scene's drag steering.
class TutorialManager : public Component, public DragHandler {
public:
    enum class DriftStep { GUIDE, WAIT };

    struct DebugScriptModel {
        std::string key;
        std::string value;
    };

    // Set by the scene.
    EnvironmentLightConfig _lightConfig;
    Ref<Button> _nextButton;
    Ref<Button> _skipButton;
    Template _popupComponentPrefab;
    BikeAssembly Assembly;
    Ref<Node> _introGuideView;
    Ref<Label> _introGuideText;
    Ref<Node> _guideView;
    Ref<Label> _guideText;
    Ref<Node> _accelArrow;
    Ref<Node> _missionView;
    Ref<Label> _missionTitleText;
    Ref<Label> _missionBodyText;
    Ref<Node> _successView;
    Ref<Label> _successTitleText;
    Ref<Label> _successBodyText;
    /// Its parent is the message's panel.
    Ref<Label> _successBottomMessageText;
    Ref<Node> _finishView;
    Ref<Label> _finishBodyText;
    Ref<Button> _finishBoxBtn;
    Ref<Label> _finishBoxText;
    Ref<Node> _touchAreaImage;
    Ref<Label> _touchAreaText;
    Ref<Node> _fingerAnimation;
    /// Follows the steering along `_fingerGuideImage`.
    Ref<Image> _fingerIcon;
    Ref<Image> _fingerGuideImage;
    /// Its node carries an animator that shows it filling.
    Ref<Image> _boosterIconImage;
    Ref<Node> _boosterIconEffect;
    /// From empty to full.
    std::array<Sprite, 6> _boosterIconSprites;

    // String keys, which the scene may replace.
    std::vector<std::string> _introScriptIds{"tutorialIntro01", "tutorialIntro02", "firstRideIntro03",
                                             "firstRideIntro04"};
    std::array<std::string, 2> _accelScriptIds{"tutorialAccel01", "firstRideAccel02"};
    std::array<std::string, 2> _driftScriptIds{"firstRideDrift01", "firstRideDrift02"};
    std::string _driftMissionTitleScriptId = "tutorialDriftTitle";
    std::string _driftMissionBodyScriptId = "tutorialDriftBody";
    std::string _driftMissionSuccessScriptId = "tutorialDriftSuccess";
    std::vector<std::string> _boosterScriptIds{"tutorialBooster02", "firstRideBooster02"};
    std::string _boosterMissionTitleScriptId = "tutorialBoosterTitle";
    std::string _boosterMissionBodyScriptId = "tutorialBoosterBody";
    std::string _boosterMissionSuccessScriptId = "tutorialSuccess";
    std::string _boosterMissionSuccessBottomScriptId = "tutorialOutro01";
    std::string _outroScriptId = "tutorialOutro02";
    std::string _openBoxMessage = "tutorialReward";
    /// Texts for keys that the string table lacks.
    std::vector<DebugScriptModel> _debugScripts;

    /// The table's text, else the scene's, else the key itself.
    std::string GetString(const std::string& key) const;
    /// Asks whether to leave.
    void Skip();

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnStart() override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    void Prepare();
    void CreateCharacter();
    void Ready2();
    void CloseBox() { MoveToMain(); }
    void SkipCancel();
    void MoveToMain();

    // The lesson, in its order.
    Routine Teach();
    Routine ShowIntro();
    Routine ShowAccel();
    Routine ShowDrift(DriftStep step);
    Routine ShowDriftMission();
    Routine ShowDriftMissionSuccess();
    Routine ShowBooster();
    Routine ShowBoosterMission();
    Routine ShowBoosterClear();
    void ShowTutorialClear();

    // These leave the time that they measured in `seconds`.
    Routine HoldDrift(float& seconds);
    Routine ChargeBooster(float& seconds);
    Routine WatchBoost(float& seconds);

    /// Offers the next button after `delay` real seconds, and ends when it is pressed.
    Routine Next(double delay);
    void ShowMission(const std::string& titleId, const std::string& bodyId) const;
    void ShowSuccess(const std::string& titleId, const std::string& bodyId) const;
    void ShowBoosterLevel(float share) const;
    void MoveFinger() const;
    void Write(const Ref<Label>& label, const std::string& key) const;
    bool IsTouched() const;
    void Pause() { StartRamp(Ui::Tutorial::FrozenScale); }
    void Resume() { StartRamp(Ui::Tutorial::ResumeScale); }
    void StartRamp(float targetScale);

    std::map<std::string, std::string> _debugScriptModels;
    /// Drags are handed on.
    bool _enableTouch = false;
    /// Lifting the finger freezes the ride, and touching again resumes it.
    bool _isHoldingTouchOnDriftGuide = false;
    Ref<BasicPopupComponent> _popup;
    Ref<Bike::BikeController> _curBike;
    Subscription _lesson;
    Subscription _timeScaler;
};

} // namespace Tessaro
