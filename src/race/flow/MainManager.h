#pragma once

#include "data/models/ModelManager.h"
#include "foundation/Singleton.h"
#include "race/flow/Stopwatch.h"

namespace Tessaro {

/// Runs the races of a road or challenge scene: sets each run up through the event bus, keeps the race clock, pauses
/// when the game goes to the background, and books the result. The race's status itself lives in the hub.
class MainManager : public Singleton<MainManager> {
public:
    static constexpr const char* BoosterTutorialMap = "ROAD0103";

    // Set by the scene. The root of each carries an ITutorialInterface.
    /// The riding part of the basic tutorial.
    Template _tutorialController;
    /// The booster tutorial.
    Template _advancedTutorialController;

    /// The last race opened the first theme's challenge course, or reminds of it. The result screens clear it.
    bool ShowOpenChallengePopUp = false;

    static bool IsBackGround();
    static bool IsBasicMode();

    /// Sets up a new run of the hub's current stage in this scene.
    void RestartGame();
    /// Books a race that ended in Success or Failed, and has the result shown.
    void StopGame(ModelManager::GameStatus status);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Initialization();
    void InitModel();
    void ChooseTutorial();
    void CreateStage();
    void CreateLevel(const std::string& mapId);
    void SendMission(const std::shared_ptr<MissionModel>& mission);
    void StartTutorial();
    void MakeTutorial(const Template& source);

    void StartGame();
    void ObserveGameStatus();
    void OnRaceEnded(ModelManager::GameStatus status);
    void TimerDispose();
    void OnPause(bool pause);

    /// Everything that ends with the run.
    DisposableGroup _compositeDisposable;
    Ref<Node> _tutorial;
    Stopwatch _stopWatch;
    Subscription _timerDisposable;
};

} // namespace Tessaro
