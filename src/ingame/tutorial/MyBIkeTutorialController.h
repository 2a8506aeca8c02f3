#pragma once

#include "ingame/tutorial/Tutoring.h"

namespace Platform {
class Graphic;
}

namespace Tessaro::Ui::Tutorial {

/// The garage tutorial. It lies among the garage's own controls, has the garage bring one button at a time in front of
/// it, and waits for the player to press the two that it asks for.
class MyBIkeTutorialController : public Component {
public:
    static constexpr int GuideCount = 5;

    // Set by the template.
    Ref<Graphic> _fullBackground;
    Ref<Graphic> _halfBackground;
    Ref<Label> _mainComment;
    /// The seller, with the speech that holds `_mainComment`.
    Ref<Node> _mainSeller;
    Ref<Node> _selectButtons;
    Ref<Button> _nextButton;
    Ref<Label> _nextText;
    Ref<Button> _ignoreButton;
    Ref<Label> _ignoreText;
    Ref<Button> _acceptButton;
    Ref<Label> _acceptText;
    Ref<Button> _skipButton;
    Ref<Label> _sktpText;
    /// The panels on the stats, enhancing, its result, breaking up and riding, and their texts.
    std::array<Ref<Node>, GuideCount> _guides;
    std::array<Ref<Label>, GuideCount> _guideLabels;
    Ref<Node> _giftView;
    Ref<Label> _giftText;
    std::array<std::string, 2> _introComments{"tutorialSetup01", "tutorialSetup02"};
    /// The answer to a first no.
    std::string _lastComments = "tutorialSetup04";
    std::array<std::string, 11> _guideComments{"tutorialSetup03", "tutorialSetup05", "tutorialSetup06",
                                               "tutorialSetup07", "tutorialSetup08", "tutorialSetup09",
                                               "tutorialSetup10", "tutorialSetup11", "tutorialSetup12",
                                               "tutorialSetup13", "tutorialSetup14"};

    static void SendApi(bool skip);

private:
    /// Named after what is on the screen. From Stats on, each shows the next of `_guideComments`.
    enum Step { Offer, Stats = 2, Enhance = 7, Enhanced, BreakUp, BreakUpRule, Use, Gift };

    void OnActivate() override;
    void OnDeactivate() override;
    void OnStart() override;
    void SetString() const;

    void OnNext();
    void ShowOffer() const;
    void ShowGuide();
    void ShowStep() const;
    void ShowPanel(int panel) const;
    void ShowSeller(bool shown) const;
    void EnhanceResult(bool closed);
    void EnableNext() const;

    void Decline();
    void ShowQuit();
    void EndTutorial(bool success);

    int _currentStep = Offer;
    int _ignoreStep = 0;
};

} // namespace Tessaro::Ui::Tutorial
