/*
 * Plays the result of a cleared road and then routes the player onward. SetValues starts the star
 * routine, which hands its count to SetBox when the last star has had its pause. The next button
 * goes through TryLeave to GoNext, which looks up the following map and opens a road, a challenge
 * course or the next-crew panel. Choose makes the target the current stage before a scene starts.
 * The handlers that the panel calls are static, because this screen is destroyed as soon as the
 * panel is up.
 */
#include "ingame/results/RoadGameSuccessPresenter.h"

#include "foundation/StringUtils.h"
#include "foundation/assets/LetterCase.h"
#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "ingame/results/NextCrewComponent.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"
#include "race/flow/MainManager.h"
#include "race/flow/RaceBooks.h"

namespace Tessaro {

namespace {

/// The pause after each star.
constexpr float StarWaitSeconds = 0.5f;

bool IsLastRoadOfAll(const CurrentStageModel& stage) {
    return LowerCase(stage.StageName.Value()) == "ghost" && LowerCase(stage.MapName.Value()) == "road15";
}

/// Makes it the current stage, with the player's record and stars on it.
void Choose(const CurrentStageModel& stage) {
    // The stage goes in before the map is looked up, so that the record and stars are those of the
    // new stage.
    Hub().SetCurrentStageData(stage);
    const MapModel& map = RaceBooks::CurrentMap();
    Hub().CurrentStageModel.Record = map.Record.Value();
    Hub().CurrentStageModel.Rate = map.Rate.Value();
}

} // namespace

void RoadGameSuccessPresenter::TryNext() {
    TryLeave(ChallengePopUp::NextStage, [this] { GoNextByBtn(); });
}

std::string RoadGameSuccessPresenter::MakeBoxId(int level) {
    // With theme digit 2 and level 3 the id is "S0023". A level of zero or less gives an empty id.
    return level > 0 ? Format("S00{0}{1}", ThemeDigit(), level) : "";
}

Job<CurrentStageModel> RoadGameSuccessPresenter::GetNextStageModel(const CurrentStageModel& stage) {
    // The stage is captured by value, because the job may run after the caller's reference has
    // gone. The themes are waited for only once a following map is found.
    return Hub().MapDataDao->SelectAll().Map([stage, getThemes = Hub().GetThemes()](const ModelList<MapModel>& maps) {
        const auto current = std::ranges::find(maps, stage.MapId.Value(), &MapModel::MapId);
        // An unknown id leads to the first map. The last map, or an empty table, gives the stage
        // itself back.
        const auto next = current == maps.end() ? maps.begin() : std::next(current);
        if (next == maps.end()) return stage;

        const MapModel& map = **next;
        const ModelList<ThemeModel> themes = getThemes.Wait();
        const auto theme = std::ranges::find(themes, map.ThemeId, &ThemeModel::ThemeId);
        const std::string themeName = theme == themes.end() ? "" : (*theme)->ThemeName;
        return CurrentStageModel(map.MapId, map.MapName, themeName, map.MissionType, map.ThemeId);
    });
}

void RoadGameSuccessPresenter::SetValues() {
    BaseFinishPresenter::SetValues();
    for (const Ref<Image>& slot : stars)
        slot->SetSprite(_spriteAtlas.GetSprite("emptyStar"));
    Run(SetStars());
    timerText->SetText(StringUtils::GetTimeString(Play().ElapsedTime.Value()));

    nextButton->SetInteractable(!IsLastRoadOfAll(Hub().CurrentStageModel));
    nextButton->Clicked.Subscribe(WhileActive(), [this] { TryNext(); });
}

void RoadGameSuccessPresenter::MovePendingAction(ChallengePopUp nextAction) {
    switch (nextAction) {
    // Each action goes back through its Try method, not straight to the scene change, so the
    // checks on leaving run again.
    case ChallengePopUp::GoHome: return TryGoHome();
    case ChallengePopUp::Retry: return TryGoRetry();
    case ChallengePopUp::NextStage: return TryNext();
    }
}

Routine RoadGameSuccessPresenter::SetStars() {
    const int count = Play().Star.Value();
    // Three stars take three pauses of half a second, so the box is offered after about 1.5
    // seconds. The count must not exceed the number of slots, or at() throws.
    for (int index = 0; index < count; ++index) {
        Node& slot = stars.at(index)->GetNode();
        Instantiate(starObject, &slot).Require<Image>().SetSprite(_spriteAtlas.GetSprite("filledStar"));
        Instantiate(starEffect, &slot);
        slot.Require<Animator>().SetTrigger("Light");
        PlaySound(AudioItem::STAR);
        co_await Seconds(StarWaitSeconds);
    }
    // No stars become level -1, for which MakeBoxId makes no id.
    SetBox(count > 0 ? count : -1);
}

void RoadGameSuccessPresenter::GoNextByBtn() {
    GoNext(Hub().CurrentStageModel);
}

void RoadGameSuccessPresenter::GoNext(const CurrentStageModel& stage) {
    // Every outcome ends this screen, and with it the answer to a second press.
    GetNextStageModel(stage).Subscribe(WhileActive(), [this](const CurrentStageModel& next) {
        // What is not a road is a challenge course. The last theme has no next crew to offer, so
        // its course starts directly.
        if (next.MissionType == MissionType::Road) return GoRoad(next);
        next.ThemeId.Value() == ThemeIds.back() ? GoChallenge(next) : ShowNextCrew(next);
    });
}

void RoadGameSuccessPresenter::ShowNextCrew(const CurrentStageModel& challenge) {
    // The panel hangs under this node's parent, so it outlives the destruction of this node below.
    Node& panel = Instantiate(_nextCrewComponentPrefab, GetNode().Parent());
    panel.Require<NextCrewComponent>().Show(challenge, GoNextTheme, GoChallenge);
    GetNode().Destroy();
}

void RoadGameSuccessPresenter::GoNextTheme(const CurrentStageModel& challenge) {
    // Subscribed on the main manager, as the screen no longer exists by now. The map after a
    // challenge course is the next theme's first road.
    GetNextStageModel(challenge).Subscribe(*MainManager::Instance(), GoRoad);
}

void RoadGameSuccessPresenter::GoChallenge(const CurrentStageModel& challenge) {
    Choose(challenge);
    TessaroSceneManager::Instance()->ChangeScene(SceneName::ChallengeGame);
}

void RoadGameSuccessPresenter::GoRoad(const CurrentStageModel& road) {
    Choose(road);
    GoRetry();
}

} // namespace Tessaro
