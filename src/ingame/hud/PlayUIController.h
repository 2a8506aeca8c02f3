// The screens of a race scene: the briefing with its count-down, the HUD, the pause panel and the result. They follow
// the race only through the event bus and the play model. The scene owns the four views, the switcher below shows one
// at a time, and it makes a new result screen for every race that ends. Lengths are canvas units; waits are game time
// unless they say otherwise.
#pragma once

#include "foundation/Payload.h"
#include "foundation/Prelude.h"

namespace Tessaro {

class PlayUIController : public Component {
public:
    // Set by the scene.
    /// Carries the PreparePresenter, and is always active.
    Ref<Node> missionView;
    Ref<Node> inPlayView;
    /// Carries the PausePresenter.
    Ref<Node> pauseView;
    /// The parent of the result screens.
    Ref<Node> gameOverView;
    Template challengeResult;
    Template roadSuccess;
    Template roadFailure;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    void ShowMission(const Payload& mission);
    void ShowCountDown();
    void ShowPause();
    void ShowPlay();
    void HidePlay();
    void ShowOver();
    void Restart();
    void ShowMissionComplete();

    const Template& ResultOfRace() const;
    void DestroyResult();

    Ref<Node> _shownGameOverView;
};

} // namespace Tessaro
