#pragma once

#include <cstdint>

namespace Tessaro::Model::Pref {

/// The lifetime counters behind the achievements. Every setter adds: its argument, or 1.
class AchievementPref {
public:
    static int GetDriftCount();
    static void SetDriftCount(int count);
    /// Obstacles and rivals knocked down.
    static int GetObstacleCount();
    static void SetObstacleCount(int count);
    /// Races that ended in failure.
    static int GetRetireCount();
    static void SetRetireCount();

    static std::int64_t GetEnhanceTotalGold();
    static void SetEnhanceTotalGold(std::int64_t gold);
    static int GetEnhanceSuccess();
    static void SetEnhanceSuccess();
    static int GetEnhanceFail();
    static void SetEnhanceFail();

    /// Rewarded videos watched.
    static int GetADsCount();
    static void SetADsCount();
    /// Starts at 1: the first bike counts.
    static int GetPurchaseBikeCount();
    static void SetPurchaseBikeCount();
};

} // namespace Tessaro::Model::Pref

namespace Tessaro {
using Model::Pref::AchievementPref;
}
