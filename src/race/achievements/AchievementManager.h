#pragma once

// The achievement tracker. Checks all over the game (AchievementChecks.cpp) put achievements into one of two queues:
// reached ones, and ones with progress to report. The tracker takes one entry of each a frame, with at most one request
// under way. A reached achievement is completed on the game server first; then it is stored, the helmets are fetched
// again, since achievements unlock them, and the games service is told. The queues are not stored: what is lost with
// them is queued again by the next check. The models belong to the hub.

#include "data/models/ModelsFwd.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>

namespace Tessaro {

struct AchievementTarget;

class AchievementManager : public Singleton<AchievementManager> {
public:
    // The caps of two lifetime totals.
    static constexpr int GoldMaxCount = 2000;
    static constexpr int EnhanceGoldMaxCount = 1000000;

    // The queues; an achievement that is done enters neither.
    void EnqueueAchievement(std::shared_ptr<AchievementModel> model);
    void EnqueueProgressAchievement(std::shared_ptr<AchievementModel> model);
    void AddProgressAchievement(std::string_view achieveId, int count, int criteria);

    /// Completes the achievement of the first launch, which only the games service keeps, once the player is signed
    /// in there.
    void GameStart();
    /// Tells the games service a percentage for the achievement of this key, and tries once more when that fails.
    void ReportProgress(const std::string& aId, float progress);
    /// Opens the games service's screen, when the player is signed in there.
    void ShowAchievements() const;
    /// How far the achievement that unlocks a helmet has come, 0 to 100.
    int GetAchievementRatio(std::string_view achievementId) const;

    // The race.
    void Check1Drift(int count);
    /// Also adds the race's drifts to the stored total.
    void CheckAccumulateDrift(int currentCount);
    void Check1Gold(int gold);
    void CheckAccumulateGold();
    /// Queues each speed once a race.
    void CheckVelocity(float kmPerHour);
    void CheckObstacle();
    void CheckRetireCount();

    // The stages.
    void ClearRoad();
    void PerfectClear();
    void CheckTotalStar();

    // The garage and the lobby. Those that say `Add` or `Watch` also raise their stored counter.
    void AddEnhanceGold(int gold);
    void AddEnhanceCount(bool success);
    void EnhanceBikeLevel(int level);
    void WatchAds();
    /// After a bike was acquired, in whatever way.
    void PurchaseBike();
    /// After a helmet was unlocked.
    void GetHelmet();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    using Model = std::shared_ptr<AchievementModel>;
    using Targets = std::span<const AchievementTarget>;

    void OnFrame() override;

    void CompleteAchievement(const Model& model);
    void CompleteProgressAchievement(const Model& model);
    void CompleteAchievementWithoutServer(const Model& model);
    void MarkDone(const Model& model);

    void Count1Game();
    void EndRace(bool failed);
    void CheckBikeCount();
    void CheckShopBikes();
    void CheckAllBikes();
    void CheckJH();
    void CheckComicSet();

    static Model ModelOf(std::string_view achievementId);
    void Enqueue(std::string_view achievementId) { EnqueueAchievement(ModelOf(achievementId)); }
    void EnqueueReached(Targets targets, int count);
    void AddProgress(Targets targets, int count);

    DisposableGroup _1gameDisposable;
    std::deque<Model> _achievementQueue;
    std::deque<Model> _progressAchievementQueue;
    float _topSpeed = 0; ///< Of this race, in km/h.
    bool _isBusy = false;
};

} // namespace Tessaro
