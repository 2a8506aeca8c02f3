/*
 * Plays the briefing as a chain of timers and slides that ends in the events UIPlay and Start.
 * SetMission chooses between the pop-up and the banner, and both lead through SetMissionContents
 * to CountDown; ShowCountdown enters the same chain without a mission. The timers share
 * _compositeDisposable, so CallOff can break the chain at any point, and each new briefing begins
 * with it. The banner for a completed mission runs on its own sequence, which CallOff leaves
 * alone.
 */
#include "ingame/hud/PreparePresenter.h"

#include "foundation/GameEventManager.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "foundation/ui/Messages.h"
#include "lobby/stage/MapDetailComponent.h"
#include "platform/reactive/Timers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"
#include "race/RaceAccess.h"
#include "race/missions/MissionManager.h"

namespace Tessaro {

namespace {

using RoadMissionType = RMissionModel::RMissionType;

constexpr const char* BannerSprite = "imgNoticeBar@3x";
constexpr float BannerSlideSeconds = 0.3f;
constexpr float BannerSeconds = 3;
constexpr float CountDownSeconds = 3;
/// Stands in for the banner when there is no mission.
constexpr float PlainWaitSeconds = 1;
constexpr float CompleteBannerSeconds = 2;

const char* CharacterCutOf(const MissionManager& missions) {
    constexpr const char* Finale = "imgMissionCut06@3x";
    // The last road stage of a theme takes the finale picture whatever its mission type, so this
    // test has to precede the switch.
    if (missions.IsLastRoadStageAtTheme()) return Finale;
    switch (missions.GetRMissionType()) {
    case RoadMissionType::Gold: return "imgMissionCut01@3x";
    case RoadMissionType::FairPlay: return "imgMissionCut02@3x";
    case RoadMissionType::Passing:
    case RoadMissionType::Eliminate: return "imgMissionCut03@3x";
    case RoadMissionType::Booster:
    case RoadMissionType::TinyBooster: return "imgMissionCut04@3x";
    case RoadMissionType::TimeAttack: return "imgMissionCut05@3x";
    case RoadMissionType::Invalid: break;
    }
    return Finale;
}

Tween Slide(const Image& banner, float x) {
    return SlideXTo(banner.GetRect(), x, BannerSlideSeconds);
}

} // namespace

void PreparePresenter::SetMission(std::shared_ptr<MissionModel> mission) {
    CallOff();
    // Worked out before the move below, which overwrites the previous mission and empties the
    // parameter. With mission 4 before, 5 brings the pop-up; 5 again, as on a retry, goes straight
    // to the banner. So does a first mission or one that is not an RMissionModel.
    const bool followsAnotherRoad = dynamic_cast<const RMissionModel*>(mission.get()) && _prevMissionModel &&
                                    _prevMissionModel->MissionId != mission->MissionId;
    _prevMissionModel = std::move(mission);
    followsAnotherRoad ? ShowMapDetail() : SetMissionContents();
}

void PreparePresenter::ShowCountdown() {
    CallOff();
    missionText->SetEnabled(false);
    // The node is active but stays at its resting place, where CallOff has put it, since no slide
    // is started.
    _missionBack->GetNode().SetActive(true);
    After(_compositeDisposable, PlainWaitSeconds, [this] { CountDown(); });
}

void PreparePresenter::ShowMissionComplete() {
    _missionComplete->GetNode().SetActive(true);
    _missionCompleteTitle->SetText(TextOf("missionSuccess"));
    _missionCompleteBody->SetText(TextOf("missionSuccessMsg"));

    // Stopping the earlier sequence keeps its closing step from hiding the banner during the new
    // showing. One showing takes 0.3 + 2 + 0.3 = 2.6 seconds.
    _completeSlides.Stop();
    _completeSlides = Sequence(this)
                          .Append(Slide(*_missionComplete, 0).With(Ease::InCubic))
                          .Pause(CompleteBannerSeconds)
                          .Append(Slide(*_missionComplete, _completeInitPosX))
                          .Then([this] { _missionComplete->GetNode().SetActive(false); });
}

void PreparePresenter::OnCreate() {
    _missionBack->SetSprite(_spriteAtlas.GetSprite(BannerSprite));
    _missionComplete->SetSprite(_spriteAtlas.GetSprite(BannerSprite));
    // The resting places have to be read before the first slide moves the banners, because CallOff
    // and the slides out return to them.
    initPosX = _missionBack->GetRect().Offset().x;
    _completeInitPosX = _missionComplete->GetRect().Offset().x;
}

void PreparePresenter::CallOff() {
    // Also drops the timer that would raise UIPlay and Start, so a briefing that was called off
    // cannot start the race.
    _compositeDisposable.Clear();
    _bannerSlide.Stop();
    _missionBack->GetRect().SetX(initPosX);
}

void PreparePresenter::ShowMapDetail() {
    DestroyMapDetail();
    // The pop-up's node is held until CountDown's second timer, or until another pop-up replaces
    // it.
    _shownMapDetailPopup = Instantiate(mapDetailPopup, &GetNode());
    const CurrentStageModel& stage = Hub().CurrentStageModel;
    _shownMapDetailPopup->Require<MapDetailComponent>().Show(
        MapModel(stage), stage.StageName.Value(), [this](const auto&...) { StartFromPopup(); },
        [] { TessaroSceneManager::Instance()->ChangeScene(SceneName::Menu); });
}

void PreparePresenter::DestroyMapDetail() {
    if (const Ref<Node> popup = std::exchange(_shownMapDetailPopup, nullptr)) popup->Destroy();
}

void PreparePresenter::SetMissionContents() {
    // The text and picture come from MissionManager, not from the model given to SetMission, so
    // the manager must already be on the new mission.
    const MissionManager& missions = *MissionManager::Instance();
    const bool onRoad = missions.GetRMissionType() != RoadMissionType::Invalid;
    missionText->SetRichText(onRoad ? missions.GetMissionStringAsBanner() : missions.GetMissionString());
    missionText->SetEnabled(true);
    missionText->SetAlpha(1);
    _missionCharacterCut->SetSprite(_spriteAtlas.GetSprite(CharacterCutOf(missions)));

    _missionBack->GetNode().SetActive(true);
    _bannerSlide = Slide(*_missionBack, 0).With(Ease::InCubic);
    // The wait includes the slide in, so the banner rests for the full 3 seconds. It slides out at
    // 3.3 seconds while the count-down begins, and the race starts at 6.3.
    After(_compositeDisposable, BannerSlideSeconds + BannerSeconds, [this] {
        _bannerSlide = Slide(*_missionBack, initPosX).With(Ease::InCubic);
        CountDown();
    });
}

void PreparePresenter::CountDown() {
    Instantiate(countDown, _missionBack->GetNode().Parent());
    After(_compositeDisposable, CountDownSeconds, [] {
        // UIPlay goes first, so that the HUD is asked for before the race is told to start.
        GameEventManager::TriggerEvent(GameEvent::UIPlay);
        GameEventManager::TriggerEvent(GameEvent::Start);
    });
    // Counted from the same moment as the timer above, so this tidies up 3 seconds after the
    // start, when the banner has long slid out.
    After(_compositeDisposable, 2 * CountDownSeconds, [this] {
        DestroyMapDetail();
        _missionBack->GetNode().SetActive(false);
    });
}

} // namespace Tessaro
