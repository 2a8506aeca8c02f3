#pragma once

#include "data/models/StageModel.h"
#include "ingame/results/BaseFinishPresenter.h"
#include "platform/core/Routine.h"
#include "platform/reactive/Job.h"

namespace Tessaro {

/// The screen of a cleared road: it lights the stars one by one, offers a box of their count, and leads to the next
/// road.
class RoadGameSuccessPresenter : public BaseFinishPresenter {
public:
    // Set by the template.
    /// The slots, from the left. Each carries an Animator with the trigger "Light".
    std::vector<Ref<Image>> stars;
    Template starEffect;
    /// Its root carries an Image.
    Template starObject;
    Ref<Label> timerText;
    /// Its root carries a NextCrewComponent.
    Template _nextCrewComponentPrefab;

    void TryNext();
    std::string MakeBoxId(int level) override;
    /// The map that follows in the map table, where each theme ends with its challenge course; the last is followed by
    /// itself.
    static Job<CurrentStageModel> GetNextStageModel(const CurrentStageModel& stage);

private:
    void SetValues() override;
    void MovePendingAction(ChallengePopUp nextAction) override;

    Routine SetStars();
    void GoNextByBtn();
    void GoNext(const CurrentStageModel& stage);
    void ShowNextCrew(const CurrentStageModel& challenge);

    // The next-crew panel calls these after the screen has gone.
    static void GoNextTheme(const CurrentStageModel& challenge);
    static void GoChallenge(const CurrentStageModel& challenge);
    static void GoRoad(const CurrentStageModel& road);
};

} // namespace Tessaro
