#include "scenes/race/ui/RaceScreens.h"

#include "ingame/hud/PlayUIController.h"
#include "race/bike/BicycleController.h"
#include "race/bike/ControlHub.h"
#include "race/bike/UserInputController.h"
#include "scenes/race/ui/RaceViews.h"

namespace Tessaro::Scenes {

using namespace Art::Kit;

void AddRaceScreens(Node& root, MissionType, BicycleController& bicycle) {
    auto& input = bicycle.Assembly.controlHub->GetNode().Require<UserInputController>();
    Node& canvas = root.AddChild("RaceScreens");
    auto& switcher = canvas.Add<PlayUIController>();

    CanvasOf(Order::Screens,
             {
                 View("Hud").Hidden().Bind(switcher.inPlayView),
                 View("Briefing").Do(BuildBriefing).Bind(switcher.missionView),
                 View("Pause").Do([&](Node& node) { BuildPausePanel(node, input); }).Hidden().Bind(switcher.pauseView),
                 View("Result").Hidden().Bind(switcher.gameOverView),
             })
        .BuildOn(canvas);
}

} // namespace Tessaro::Scenes
