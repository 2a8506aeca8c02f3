/*
 * Puts together the two race scenes and registers them with the scene loader. Each scene first
 * builds the ride rig, then its own kind of course, and passes both to AddRace, which adds the
 * bicycle controller, the screens and the main manager. The scenes differ in their course, their
 * mission type and the score effect.
 */
#include "scenes/race/RaceScenes.h"

#include "foundation/scenes/SceneName.h"
#include "platform/core/SceneLoader.h"
#include "race/bike/BicycleController.h"
#include "race/bike/InGameEffectController.h"
#include "race/course/ChallengeBlockManager.h"
#include "race/course/RoadBlockManager.h"
#include "race/flow/MainManager.h"
#include "scenes/race/CourseSetup.h"
#include "scenes/race/RideRig.h"
#include "scenes/race/ui/RaceScreens.h"
#include "scenes/tutorial/TutorialScene.h"

namespace Tessaro::Scenes {

namespace {

void AddRace(Node& root, const BikeAssembly& rig, AbsMapBlockManager& course, MissionType type) {
    auto& bicycle = root.AddChild("BicycleController").Add<BicycleController>();
    bicycle.Assembly = rig;
    bicycle._mapBlockManager = course;
    // The screens are given the bicycle, so its rig and course are filled in beforehand.
    AddRaceScreens(root, type, bicycle);

    auto& manager = root.AddChild("MainManager").Add<MainManager>();
    // The tutorials are handed over as templates, so neither is built along with the scene.
    manager._tutorialController = {"RideTutorial", BuildRideTutorial};
    manager._advancedTutorialController = {"BoosterTutorial", BuildBoosterTutorial};
}

void BuildChallengeScene(Node& root) {
    const BikeAssembly rig = AddRideRig(root);
    AddRace(root, rig, AddChallengeCourse(root), MissionType::Challenge);
}

} // namespace

void BuildRoadScene(Node& root) {
    const BikeAssembly rig = AddRideRig(root);
    // Only a challenge is ridden for points.
    rig.effectController->_enableScoreEffect = false;
    AddRace(root, rig, AddRoadCourse(root), MissionType::Road);
}

void RegisterRaceScenes() {
    SceneLoader& scenes = Use<SceneLoader>();
    // Scenes are registered under the number of their SceneName, so whoever loads one must use the
    // same enum.
    scenes.Register(static_cast<int>(SceneName::RoadGame), {"RoadGame", BuildRoadScene});
    scenes.Register(static_cast<int>(SceneName::ChallengeGame), {"ChallengeGame", BuildChallengeScene});
}

} // namespace Tessaro::Scenes
