// The booster tutorial: its controller and the three views that it leads through.
#pragma once

#include "ingame/tutorial/AbsTutorialController.h"
#include "ingame/tutorial/TutorialViews.h"

namespace Tessaro::Ui::Tutorial {

/// The ride, as a view that has to stop and start it sees it.
class IMissionView {
public:
    virtual ~IMissionView() = default;

    /// `action` may be empty.
    virtual void ResumeGame(std::function<void()> action) = 0;
    virtual void PauseGame() = 0;
};

/// The coach's offer. It reports `Intro` when read to the end, or `Ignore` when declined.
class AdvancedIntro : public ReportingView {
public:
    static constexpr int MaxStage = 2;
    static constexpr const char* IgnoreComment = "tutorialBooster10";

    // Set by the template.
    std::array<std::string, MaxStage> IntroComments{"tutorialBooster08", "tutorialBooster09"};
    Ref<Button> _nextButton;
    Ref<Label> _nextText;
    Ref<Button> _ignoreButton;
    Ref<Label> _ignoreText;
    Ref<Button> _doneButton;
    Ref<Label> _doneButtonText;
    Ref<TextComponent> _textComponent;

private:
    void OnStart() override;
    void ShowIntro();
    void Ignore();
    void Close(TutorialGuideStep step) const;

    int _currentStage = 0;
};

/// The pages on the HUD's gauges. It reports `Resume` after the first two, and `Guide` after the last.
class AdvancedGuide : public ReportingView {
public:
    // Set by the template.
    Ref<Node> _healthView;
    Ref<Label> _healthText;
    Ref<Node> _checkView;
    Ref<Label> _checkpointText;
    Ref<Node> _distanceView;
    Ref<Label> _distanceText;
    Ref<Node> _boosterView;
    Ref<Label> _boosterText;

    Ref<IMissionView> MissionInterface;

    void OnNext();

private:
    enum Page { Health, CheckPoint, Riding, Healed, Distance, Charging, Firing, Eliminating, Done };

    void OnStart() override { ShowGuideView("tutorialBooster11"); }
    void ShowGuideView(const std::string& textId) const;
    void ShowCheckPointView() const;
    void ShowDistanceView() const;

    int _stepCount = Health;
};

/// The mission to knock one thing out of the way with the booster. It reports `SuccessMission`.
class MissionViewComponent : public ReportingView {
public:
    // Set by the template.
    Ref<Node> _missionView;
    Ref<Label> _missionText;
    Ref<Node> _playingView;
    Ref<Label> _headerText;
    Ref<Label> _descriptionText;
    Ref<Label> _countText;
    Ref<Label> _boxText;
    Ref<Label> _inBoxText;
    Ref<Node> _successView;
    Ref<Label> _successText;

    Ref<IMissionView> MissionView;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnStart() override;
    void HideMissionView() const;
    void ResumeGame() const;
    void ShowPlayingView() const;
    void SuccessMission() const;
};

/// Takes a road race over at its first tutorial point, and restarts it as an ordinary race at the end.
class AdvancedTutorialController : public AbsTutorialController, public IMissionView {
public:
    enum class AdvanceStep { Intro, Guide, GuideResume, Mission, Finish };

    // Set by the template.
    Ref<AdvancedIntro> _advancedIntro;
    Ref<AdvancedGuide> _guideView;
    Ref<MissionViewComponent> _missionView;
    Ref<Node> _finishView;
    Ref<Label> _finishText;
    Ref<Button> _nextButton;
    Ref<Label> _nextButtonText;
    Ref<Button> skipButton;
    Ref<Label> skipButtonText;

    static void SendApi(bool skip);

    void OnDone(TutorialGuideStep step, const std::vector<Payload>& values) override;
    void ResumeGame(std::function<void()> action) override { Resume(std::move(action)); }
    void PauseGame() override { Pause(); }

private:
    void OnStart() override;
    void OfferToLeave() override { ShowQuit(); }

    void OnNext();
    void OnTutorialPoint();
    void StartGuide();
    void StartMission();
    void OnMissionMet();
    void ShowFinish();

    void ShowQuit();
    void Decline();
    void EndTutorial();
    void MarkDone() const;
    void RestartRace();

    AdvanceStep _guideStep = AdvanceStep::Intro;
    bool _missionSuccess = false;
    /// The closing page that is shown.
    int _finishStep = 0;
};

} // namespace Tessaro::Ui::Tutorial
