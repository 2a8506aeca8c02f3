/*
 * Slides the mission panel down when the completion event arrives, holds it, and slides it back
 * up. RegisterEvent must run first, since it measures how far up the panel has to go to be hidden.
 */
#include "ingame/hud/MissionPresenter.h"

#include "foundation/GameEventManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"

namespace Tessaro {

namespace {

constexpr float SlideSeconds = 0.3f;
constexpr float HoldSeconds = 2;

} // namespace

void MissionPresenter::RegisterEvent() {
    _panelHeight = missionPanel->GetRect().Height();
    GameEventManager::StartListening(GameEvent::UIMissionCompleted, this, &MissionPresenter::ShowPanel);
}

void MissionPresenter::UnRegisterEvent() {
    GameEventManager::StopListening(this);
}

void MissionPresenter::ShowPanel() {
    UiRect& panel = missionPanel->GetRect();
    // A second completion during a slide would otherwise leave two sequences moving the same
    // panel.
    _slides.Stop();
    _slides = Sequence(this)
                  .Append(SlideYTo(panel, 0, SlideSeconds))
                  .Pause(HoldSeconds)
                  .Append(SlideYTo(panel, _panelHeight, SlideSeconds))
                  .InRealTime();
}

} // namespace Tessaro
