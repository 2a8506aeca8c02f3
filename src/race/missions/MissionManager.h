#pragma once

// The mission tracker counts what the bike reports during a race. In every frame of a running race it turns the counts
// into the road mission's stars, next target and failed flag in the `PlayModel`, or completes the challenge mission.
// Its timers run in game time, so a pause holds them. It lives as long as the hub; the counts belong to the mission set
// last and stay readable after the race.

#include "data/models/MissionModel.h"
#include "foundation/Singleton.h"

namespace Tessaro {

class MissionManager : public Singleton<MissionManager> {
public:
    static constexpr int MAX_ROAD_COUNT_AS_THEME = 15;
    /// Seconds that a chain of coins stays open.
    static constexpr int CoinIntervalSec = 2;
    /// Seconds that a drift must last to count.
    static constexpr int DriftIntervalSec = 2;
    /// Seconds that a chain of knock-downs stays open.
    static constexpr int EliminateIntervalSec = 2;

    /// The run's drifts that lasted long enough.
    Observable<int> DriftCount;

    /// Starts tracking a run; null for a run without a mission.
    void SetMission(std::shared_ptr<MissionModel> mission);
    /// Sets every count back to 0.
    void InitValues();

    /// Whether the HUD shows a count and its next target: on a road whose mission is not timed.
    bool NeedMissionIndexUIOnRoad() const;
    /// The seconds that a boost must last on a road whose mission counts boosts; otherwise 0.
    float NeedMissionTimerUIOnRoad() const;
    /// Rivals and obstacles knocked down.
    int GetEliminateCount() const { return _counts.eliminatedEnemies + _counts.eliminatedObstacles; }
    /// Empty without a mission.
    std::string GetMissionId() const;
    /// `Invalid` unless the mission is a road's.
    RMissionModel::RMissionType GetRMissionType() const;
    bool IsLastRoadStageAtTheme() const;

    /// The text of the run's mission. Throws `std::invalid_argument` without one.
    std::string GetMissionString() const { return GetMissionString(_currentMission.get()); }
    static std::string GetMissionString(const MissionModel* mission);
    static std::string ParsingMissionString(const RMissionModel& mission);
    /// The line of the banner before a road race; empty for other runs.
    std::string GetMissionStringAsBanner() const;

    // What the bike reports.
    void CollectGold();
    void UpdateBoosterStatus(bool inBooster);
    void UpdateDriftStatus(bool drifting);
    void OnPassEnemy();
    void OnEliminateEnemy();
    void OnCrashEnemy() { ++_counts.crashedEnemies; }
    void OnEliminateObstacle() { ++_counts.eliminatedObstacles; }
    void OnCrashObstacle() { ++_counts.crashedObstacles; }
    void OnCollision() { _counts.collided = true; }

protected:
    void OnCreate() override;

private:
    /// Events that each follow the one before within an interval.
    struct Chain {
        void Extend(int intervalSeconds);
        void Reset();

        int length = 0;
        bool open = false;
        DisposableGroup timer;
    };

    /// A state that counts once each time it has lasted for an interval.
    struct Hold {
        void Update(bool now, int intervalSeconds, std::function<void()> count);
        void Reset() { Update(false, 0, {}); }

        bool on = false;
        DisposableGroup timer;
    };

    struct Counts {
        int gold = 0;
        int boosterGold = 0;
        int boosts = 0;
        int passes = 0;
        int eliminatedEnemies = 0;
        int crashedEnemies = 0;
        int eliminatedObstacles = 0;
        int crashedObstacles = 0;
        bool collided = false;
    };

    void OnFrame() override;

    RMissionModel* RoadMission() const;
    CMissionModel* ChallengeMission() const;
    int BoosterIntervalSec() const;
    int CountFor(const RMissionModel& mission) const;
    void CheckRoadMission(const RMissionModel& mission);
    bool IsMet(const CMissionModel& mission) const;
    void CompleteChallengeMission(CMissionModel& mission);

    std::shared_ptr<MissionModel> _currentMission;
    Counts _counts;
    Chain _coinChain;
    Chain _eliminateChain;
    Hold _booster;
    Hold _drift;
};

} // namespace Tessaro
