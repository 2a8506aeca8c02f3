#pragma once

#include "ingame/tutorial/TutorialViews.h"
#include "race/bike/BikeAssembly.h"
#include "race/course/EnvironmentLightConfig.h"

namespace Tessaro::Ui::Tutorial {

/// The coach's welcome. Reading it to the end reports `Intro`.
class BasicIntro : public ReportingView {
public:
    static constexpr int MaxStage = 3;

    // Set by the scene.
    std::array<std::string, MaxStage> IntroComments{"tutorialIntro01", "tutorialIntro02", "tutorialIntro03"};
    Ref<Button> _nextButton;
    Ref<Label> _nextButtonText;
    Ref<TextComponent> _textComponent;

    /// Turns to the next page.
    void ShowIntro();

private:
    void OnStart() override;

    int _currentStage = 0;
};

/// Runs the tutorial scene, where the basic tutorial begins and to which its ride comes back.
class BasicTutorialController : public Component, public ITutorialInterface {
public:
    // Set by the scene.
    EnvironmentLightConfig _lightConfig;
    Ref<BasicIntro> _basicIntro;
    Ref<BasicSelection> _basicSelection;
    Ref<Node> _completeView;
    Ref<Label> _completeMessage;
    Ref<Button> _confirmButton;
    Ref<Label> _confirmText;
    Ref<Button> _changeButton;
    Ref<Label> _changeText;
    BikeAssembly Assembly;

    /// Marks the basic tutorial done, here and on the server, and opens the menu.
    static void EndTutorial();
    static void SendApi();

    void OnDone(TutorialGuideStep step, const std::vector<Payload>& values) override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnStart() override;

    void CreateCharacter() const { RollInPlayersBike(Assembly); }
    void ShowIntro();
    void ShowCompletion(const std::string& messageId) const;
    /// `init`: the player has not chosen before.
    void ShowSelection(bool init);
};

} // namespace Tessaro::Ui::Tutorial
