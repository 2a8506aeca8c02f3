#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"
#include "platform/storage/Resources.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
class Label;
} // namespace Platform

namespace Tessaro {

/// The briefing before a race: the mission's banner, then the count-down whose end starts the race. A road that follows
/// another in the same scene is first presented by the stage-detail pop-up. It also announces a completed mission.
class PreparePresenter : public Component {
public:
    // Set by the scene. Both banners rest off the screen, and slide to x = 0.
    SpriteAtlas _spriteAtlas;
    Ref<Image> _missionBack;
    Ref<Image> _missionCharacterCut;
    Ref<Image> _missionComplete;
    Ref<Label> missionText;
    Ref<Label> _missionCompleteTitle;
    Ref<Label> _missionCompleteBody;
    /// It removes itself when it has played.
    Template countDown;
    /// Its root carries a MapDetailComponent.
    Template mapDetailPopup;

    /// Calls off whatever briefing is under way.
    void SetMission(std::shared_ptr<MissionModel> mission);
    /// The count-down alone, for a race without a mission.
    void ShowCountdown();
    void ShowMissionComplete();

private:
    void OnCreate() override;
    void OnDeactivate() override { CallOff(); }

    void CallOff();
    void ShowMapDetail();
    void DestroyMapDetail();
    void StartFromPopup() { SetMissionContents(); }
    void SetMissionContents();
    void CountDown();

    Ref<Node> _shownMapDetailPopup;
    DisposableGroup _compositeDisposable;
    Tween _bannerSlide;
    Tween _completeSlides;
    /// Where the two banners rest.
    float initPosX = 0;
    float _completeInitPosX = 0;
    /// The mission of the run before, in this scene.
    std::shared_ptr<MissionModel> _prevMissionModel;
};

} // namespace Tessaro
