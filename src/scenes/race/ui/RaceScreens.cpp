/*
 * Puts the race's screens on one canvas and joins them to the bicycle and its input. The HUD,
 * briefing and pause panel are built at once, while the result pages are handed to the
 * PlayUIController as builders. Wiring the HUD comes last, because it reads references that
 * building the canvas fills in.
 */
#include "scenes/race/ui/RaceScreens.h"

#include "ingame/hud/InGamePlayViewController.h"
#include "ingame/hud/PlayUIController.h"
#include "race/bike/BicycleController.h"
#include "race/bike/ControlHub.h"
#include "race/bike/UserInputController.h"
#include "scenes/race/ui/RaceViews.h"
#include "scenes/race/ui/ResultViews.h"

namespace Tessaro::Scenes {

using namespace Art::Kit;

void AddRaceScreens(Node& root, MissionType type, BicycleController& bicycle) {
    ControlHub& controls = *bicycle.Assembly.controlHub;
    auto& input = controls.GetNode().Require<UserInputController>();
    Node& canvas = root.AddChild("RaceScreens");
    auto& switcher = canvas.Add<PlayUIController>();
    switcher.roadSuccess = {"RoadSuccess", BuildRoadSuccess};
    switcher.roadFailure = {"RoadFailure", BuildRoadFailure};
    switcher.challengeResult = {"ChallengeResult", BuildChallengeResult};

    CanvasOf(Order::Screens,
             {
                 View("Hud").Do([&](Node& node) { BuildHud(node, controls); }).Hidden().Bind(switcher.inPlayView),
                 View("Briefing").Do(BuildBriefing).Bind(switcher.missionView),
                 View("Pause").Do([&](Node& node) { BuildPausePanel(node, input); }).Hidden().Bind(switcher.pauseView),
                 View("Result").Hidden().Bind(switcher.gameOverView),
             })
        .BuildOn(canvas);

    // Has to come after BuildOn: before that, inPlayView refers to no node, and the controller
    // required here is not there yet either.
    auto& hud = switcher.inPlayView->Require<InGamePlayViewController>();
    hud._missionType = type;
    hud._blockManager = bicycle._mapBlockManager;
    // The bicycle and its input get the same reference, so both report to one HUD.
    bicycle._playViewController = input._inGamePlayViewController = Ref<IPlayView>(hud, hud);
    SetDriftGrades(*bicycle.Assembly.effectController, *hud._evalGroup);
}

} // namespace Tessaro::Scenes
