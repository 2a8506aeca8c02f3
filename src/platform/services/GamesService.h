#pragma once

#include "platform/core/System.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// The platform's games service: one signed-in player, achievements, leaderboards, and screens for both. Answers come
/// in a later frame on the main thread, whatever the time scale, and are dropped with their owner. The service keeps
/// its own state, so a reset of the game does not touch it.
class GamesService : public System {
public:
    using OnDone = std::function<void(bool success)>;

    enum class SignIn {
        /// Lets the player choose who to be, or cancel.
        Ask,
        /// Signs the last player in again without a screen; fails when there is none.
        Renew
    };

    enum class ScoreOrder { HighestFirst, LowestFirst };

    /// The identifier that the build's settings give an achievement or leaderboard key. A key that is not listed is
    /// its own identifier; one listed as empty has none.
    static std::optional<std::string> IdentifierOf(const std::string& key);

    virtual void Authenticate(Owner owner, SignIn mode, OnDone onDone) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Empty unless authenticated. The id is enough to sign in to the game server: keep it out of the log.
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;

    /// 100 percent completes the achievement; progress never falls. Fails unless authenticated.
    virtual void ReportProgress(Owner owner, const std::string& achievementId, float percent, OnDone onDone = {}) = 0;
    /// The leaderboard keeps each player's best score. Fails unless authenticated.
    virtual void ReportScore(Owner owner, const std::string& leaderboardId, std::int64_t score, ScoreOrder order,
                             OnDone onDone = {}) = 0;

    // These do nothing unless authenticated.
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

} // namespace Platform
