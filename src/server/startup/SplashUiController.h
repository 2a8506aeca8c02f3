#pragma once

#include "foundation/BaseController.h"
#include "platform/storage/Resources.h"

namespace Platform {
class Button;
class Label;
} // namespace Platform

namespace Tessaro {

/// Runs the splash scene's panels, checks for a stored sign-in, and waits for the player's tap. It sits on the canvas.
class SplashUiController : public BaseController {
public:
    static constexpr const char* TextTapToStart = "tapToStart";

    // Set by the template. Durations are in seconds.
    Ref<Node> splashPanel;
    Ref<Node> storyPanel;
    float storyDuration = 2;
    Ref<Node> tessaroPanel;
    float tessaroDuration = 2;
    Ref<Node> basePanel;
    Ref<Label> versionText;
    /// Its children's images are named after their sprites in `_illustAtlas`.
    Ref<Node> _illustBase;
    SpriteAtlas _illustAtlas;
    Ref<Node> initPanel;
    Ref<Node> tapToStart;
    Ref<Label> _tapToStart;
    Ref<Button> startButton;
    Template signUpPrefab;
    Template forceUpdatePanel;
    Template serverCheckPanel;

    /// Hears `GameEvent::ForceUpdate`.
    void ShowForceUpdate();
    /// Hears `GameEvent::ServerBlock`.
    void ShowServerBlock();
    /// Opens the sign-up screen.
    void ShowAgreement();
    void EnableBasePanel(bool enable);

private:
    void OnStart() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override { GameEventManager::StopListening(this); }

    Routine CheckSignIn();
    Routine ShowPanels();
    void OnStartTapped();
    void FillIllustration();
    Node& ShowServerPanel(const Template& panel);

    /// No sign-in is stored, so the tap opens sign-up.
    bool _needToLogin = false;
    Ref<Node> _serverPanel;
};

} // namespace Tessaro
