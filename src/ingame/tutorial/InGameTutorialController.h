#pragma once

#include "ingame/tutorial/AbsTutorialController.h"
#include "ingame/tutorial/TutorialViews.h"

namespace Tessaro {
class UserInputController;
}

namespace Tessaro::Ui::Tutorial {

/// The ride of the basic tutorial: guides to speed, steering and the booster, and then the mission to boost twice.
class InGameTutorialController : public AbsTutorialController {
public:
    enum class RidingStep {
        Accel01,
        Accel02,
        SteeringGuide,
        ResumeGame,
        EndCorner,
        BoosterGuide01,
        BoosterGuide02,
        BoosterGuide03,
        BoosterGuide04,
        MissionView,
        ResumeMission,
        CompleteMission,
    };

    /// The game seconds for which a boost must last to count.
    static constexpr float BoosterIntervalSec = 0.4f;

    // Set by the template.
    Ref<Node> _arrowView;
    Ref<Node> _guideView;
    Ref<Label> _guideText;
    Ref<GuideComponent> _steerGuideView;
    /// Holds the next two.
    Ref<Node> _buttonView;
    Ref<Button> _changeButton;
    Ref<Button> _confirmButton;
    Ref<Label> changeButtonText;
    Ref<Label> confirmButtonText;
    Ref<Node> _boosterIntro;
    Ref<Label> _boosterIntroText;
    Ref<Button> _nextButton;
    Ref<Label> _nextButtonText;
    /// Holds the mission's introduction and its progress.
    Ref<Node> _missionView;
    Ref<Node> _missionIntro;
    Ref<Label> _missionIntroText;
    Ref<Node> _missionPlaying;
    Ref<Label> _missionPlayingText;
    Ref<Label> _missionDescriptionText;
    Ref<Label> _missionCount;
    Ref<Label> _missionBonus;
    Ref<Label> missionBonus2;
    Ref<Node> _missionSuccess;
    Ref<Label> _missionSuccessText;
    Ref<BasicSelection> _selectionView;

    /// Throws std::out_of_range for a step that is not the ride's.
    void OnDone(TutorialGuideStep basicStep, const std::vector<Payload>& values) override;

private:
    void OnActivate() override;
    void OnStart() override;
    void OfferToLeave() override { ShowExit(); }

    void ShowPlayUi();
    void CheckRidingStep();
    void ShowRidingStep();
    void ShowSteeringView();
    void ShowMissionProgress() const;

    void UpdateBooster(bool inBooster);
    void SuccessMission();

    /// `forceEnd`: choosing ends the tutorial.
    void ShowSelection(bool forceEnd);
    void ApplySelection(BasicSelection::Type type);

    void Finish();
    /// Without `goToMain` it goes back to the tutorial scene.
    void EndTutorial(bool goToMain);
    void GoToMain() { EndTutorial(true); }
    void ShowExit();

    Ref<UserInputController> _inputController;
    RidingStep _ridingStep = RidingStep::Accel01;
    bool _forceEnd = false;
    /// The chooser covers a guide page, whose next button it has put away.
    bool _preNextButton = false;
    Subscription _boosterDisposable;
};

} // namespace Tessaro::Ui::Tutorial
