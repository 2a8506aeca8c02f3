/*
 * Takes a race from set-up to result. Initialization resets the play model, then either starts a
 * tutorial or creates the stage; StartGame, called by the Start event, sets the status to Running
 * and starts the clock tick. From then on the hub's PlayStatus drives the rest: ObserveGameStatus
 * starts and stops the stopwatch and passes an ended race to OnRaceEnded. Subscriptions and delays
 * of one run live in _compositeDisposable, which must be cleared before the next run is set up.
 */
#include "race/flow/MainManager.h"

#include "data/models/BikeModel.h"
#include "data/models/MissionModel.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/core/Application.h"
#include "platform/core/SceneTree.h"
#include "platform/reactive/Timers.h"
#include "race/RaceAccess.h"
#include "race/bike/ControlHub.h"
#include "race/flow/ITutorialInterface.h"
#include "race/flow/RaceBooks.h"
#include "race/missions/MissionManager.h"
#include "server/TessaroNetworkManager.h"

namespace Tessaro {

using GameStatus = ModelManager::GameStatus;

namespace {

constexpr int FramesPerSecond = 60;
constexpr double ClockTickSeconds = 0.01;
constexpr double ResultDelaySeconds = 1;
constexpr double TutorialDelaySeconds = 3;

constexpr const char* BasicTutorialMap = "ROAD0101";
/// Failing one of these brings the booster tutorial forward.
constexpr std::array<std::string_view, 2> EarlyMaps{"ROAD0101", "ROAD0102"};

const std::string& MapToPlay() {
    return Hub().CurrentStageModel.MapId.Value();
}

void Raise(GameEvent event, const Payload& payload = {}) {
    GameEventManager::TriggerEvent(event, payload);
}

} // namespace

bool MainManager::IsBackGround() {
    return Use<Application>().InBackground.Value();
}

bool MainManager::IsBasicMode() {
    return Hub().TutorialType < TutorialStep::Advanced;
}

void MainManager::RestartGame() {
    CDebug::Log("RestartGame");
    // Cleared first, so that a result screen still waiting on its delay, or a mission that arrives
    // late, cannot reach the new run.
    _compositeDisposable.Clear();
    TimerDispose();
    Raise(GameEvent::DeleteLevel);
    Initialization();
}

void MainManager::StopGame(GameStatus status) {
    TimerDispose();
    // Without a network manager nothing is booked, and the result is shown at once.
    if (!TessaroNetworkManager::InstanceExists()) {
        Raise(GameEvent::UIOver);
        Raise(GameEvent::UIResult);
        return;
    }

    RaceBooks::AddToProfile();
    // Only road races are booked as roads; a challenge still adds its distance and gold to the
    // profile. The pop-up flag is set before the events that bring up the result screens.
    if (Hub().CurrentStageModel.MissionType == MissionType::Road &&
        RaceBooks::BookRoad(status == GameStatus::Success)) {
        ShowOpenChallengePopUp = true;
    }
    Raise(GameEvent::UIOver);
    After(_compositeDisposable, ResultDelaySeconds, [] { Raise(GameEvent::UIResult); });
    RaceBooks::CheckRunAchievements();
}

void MainManager::OnCreate() {
    Singleton::OnCreate();
    Use<Application>().FramesPerSecond = FramesPerSecond;
    Use<Application>().InBackground.Changed().Subscribe(this, [this](bool pause) { OnPause(pause); });
    GameEventManager::StartListening(GameEvent::Start, this, &MainManager::StartGame);
}

void MainManager::OnStart() {
    Hub().Ready.Subscribe(this, [this](bool ready) {
        if (ready) Initialization();
    });
}

void MainManager::OnDestroy() {
    // The pause panel can leave the race before the booster tutorial has taken it over.
    const auto hub = ModelManager::Instance();
    if (hub && hub->CurrentTutorialMode.Value() == TutorialMode::ReadyTutorial) {
        hub->CurrentTutorialMode.Set(TutorialMode::None);
    }
    Singleton::OnDestroy();
}

void MainManager::Initialization() {
    InitModel();
    _compositeDisposable.Clear();
    // The tutorial has to be chosen before IsTutorial is asked, as the choice changes the hub's
    // tutorial mode and step.
    ChooseTutorial();
    if (Hub().IsTutorial()) {
        StartTutorial();
    } else {
        CreateStage();
        ObserveGameStatus();
    }
}

void MainManager::InitModel() {
    Hub().PlayStatus.Set(GameStatus::None);
    PlayModel& play = Play();
    play.CollectedGold.Set(0);
    play.CollectedBox.Set(0);
    play.CurrentHp.Set(PlayModel::FullHealth);
    play.ElapsedTime.Set(0);
    play.Velocity.Set(0);
    play.CollideTimes.Set(0);
    play.BoostTimer.Set(0);
    play.Distance.Set(0);
    play.Score.Set(0);
    play.Star.Set(0);
    play.IndexCount.Set({});
    play.DropCount = 0;
    play.MissionFailed = false;

    // A bike that is replaced in a drift or a boost never reports its end.
    play.IsBoosterOn = false;
    play.ContinuousDriftTime.Set(0);
    play.ContinuousBoosterTime.Set(0);
    play.BikeStatus.Set(BikeStatus::NONE);
}

// The booster tutorial comes on its own road, or on any road once OnRaceEnded has noted a failure
// on one of the early maps. Challenge stages never bring it forward.
void MainManager::ChooseTutorial() {
    if (Hub().CurrentStageModel.MissionType != MissionType::Road) return;
    const bool boosterTutorialIsDue = !TessaroPref::GetBasicTutorial() && TessaroPref::GetTutorial();
    if (boosterTutorialIsDue && (MapToPlay() == BoosterTutorialMap || TessaroPref::GetFailBefore_1_3())) {
        Hub().CurrentTutorialMode.Set(TutorialMode::ReadyTutorial);
        Hub().TutorialType = TutorialStep::Advanced;
    }
}

void MainManager::CreateStage() {
    const std::string mapId = MapToPlay();
    CDebug::Log("MapId :" + mapId);
    // With no map chosen, neither a mission nor a level is requested.
    if (mapId.empty()) return;

    // The mission subscription belongs to the run, so clearing the group drops it. A null mission
    // is passed on too, as an empty payload.
    const auto send = [this](const std::shared_ptr<MissionModel>& mission) { SendMission(mission); };
    if (Hub().CurrentStageModel.MissionType == MissionType::Challenge) {
        Hub().GetCurrentChallengeMission().Subscribe(_compositeDisposable, send);
    } else {
        Hub().GetCurrentMission(mapId).Subscribe(_compositeDisposable, send);
    }
    CreateLevel(mapId);
}

void MainManager::CreateLevel(const std::string& mapId) {
    // The level is requested before the bike.
    Raise(GameEvent::CreateLevel, mapId);
    const CurrentMyBikeModel& bike = Hub().CurrentMyBikeModel;
    Raise(GameEvent::ChangeBicycle, BikeModel::BicycleData{bike.MyBikeId, bike.EnhancedLevel});
}

void MainManager::SendMission(const std::shared_ptr<MissionModel>& mission) {
    CDebug::Log("Mission : " + (mission ? mission->MissionId : ""));
    MissionManager::Instance()->SetMission(mission);
    Raise(GameEvent::UIGameMission, mission ? Payload(mission) : Payload());
}

void MainManager::StartTutorial() {
    const auto countDownSoon = [this](std::function<void()> then) {
        const auto countDown = [then = std::move(then)] {
            Raise(GameEvent::UICountDown);
            if (then) then();
        };
        // The delay counts real time, not the scaled time that OnPause can stop.
        After(_compositeDisposable, TutorialDelaySeconds, countDown, TimeBase::Real);
    };

    // A tutorial ride has no mission, so the tracker lets go of the last race's, which the HUD would show. On the
    // booster lesson's own road, that road's mission follows as in any race.
    MissionManager::Instance()->SetMission(nullptr);
    if (IsBasicMode()) {
        CreateLevel(BasicTutorialMap);
        // The basic lesson gets its controller only once the count-down is raised. It returns
        // before ObserveGameStatus, so neither the stopwatch nor OnRaceEnded reacts to the status
        // here.
        countDownSoon([this] { MakeTutorial(_tutorialController); });
        return;
    }
    ObserveGameStatus();
    // On its own road the booster lesson is set up like a normal stage, with its mission, and no
    // count-down is scheduled here. On any other road its map replaces the chosen one.
    if (MapToPlay() == BoosterTutorialMap) {
        CreateStage();
    } else {
        CreateLevel(BoosterTutorialMap);
        countDownSoon({});
    }
    MakeTutorial(_advancedTutorialController);
}

void MainManager::MakeTutorial(const Template& source) {
    if (_tutorial) {
        _tutorial->Destroy();
    }
    _tutorial = Instantiate(source);
}

void MainManager::StartGame() {
    TimerDispose();
    // The fresh stopwatch must be in place before the status changes, because the observer starts
    // it on Running.
    _stopWatch = {};
    Hub().PlayStatus.Set(GameStatus::Running);
    _timerDisposable =
        Every(this, ClockTickSeconds, [this] { Play().ElapsedTime.Set(_stopWatch.ElapsedMilliseconds()); });
    // The player left while the scene was loading, or just as the count-down ended.
    if (IsBackGround()) OnPause(true);
}

void MainManager::ObserveGameStatus() {
    Hub().PlayStatus.Subscribe(_compositeDisposable, [this](GameStatus status) {
        switch (status) {
        case GameStatus::Running: _stopWatch.Start(); break;
        // Stopping keeps the time so far, and Running continues from there, so a pause does not
        // add to the race time.
        case GameStatus::Pause: _stopWatch.Stop(); break;
        case GameStatus::Success:
        case GameStatus::Failed: OnRaceEnded(status); break;
        case GameStatus::None: break;
        }
    });
}

void MainManager::OnRaceEnded(GameStatus status) {
    // In a tutorial the end of the ride is only reported to its controller; nothing is booked and
    // no result is raised.
    if (Hub().DuringTutorial()) {
        if (_tutorial) {
            _tutorial->Require<ITutorialInterface>().OnDone(TutorialGuideStep::RidingFinish, {});
        }
        return;
    }
    StopGame(status);
    if (status == GameStatus::Failed && std::ranges::count(EarlyMaps, MapToPlay()) > 0) {
        TessaroPref::SetFailBefore_1_3();
    }
}

void MainManager::TimerDispose() {
    _stopWatch.Stop();
    _timerDisposable.Dispose();
}

// What a pause does depends on the status. A running race or a tutorial is set to Pause, frozen
// and given the pause panel; before the start only time is frozen; a paused race just gets its
// panel again. After Success or Failed only the controls are reset.
void MainManager::OnPause(bool pause) {
    const GameStatus status = Hub().PlayStatus.Value();
    if (!pause) {
        // A race that was running stays paused until the pause panel resumes it.
        if (status == GameStatus::None) Use<Clock>().SetTimeScale(1);
        return;
    }

    if (status == GameStatus::Running || Hub().DuringTutorial()) {
        Hub().PlayStatus.Set(GameStatus::Pause);
        Use<Clock>().SetTimeScale(0);
        Raise(GameEvent::UIPause);
    } else if (status == GameStatus::None) {
        Use<Clock>().SetTimeScale(0);
    } else if (status == GameStatus::Pause) {
        Raise(GameEvent::UIPause);
    }
    // The controls are reset on every pause, whatever the status; a scene without a ControlHub
    // skips this.
    if (auto* controls = Use<SceneTree>().FindComponent<ControlHub>()) {
        controls->Init();
    }
}

} // namespace Tessaro
