#pragma once

#include "platform/reactive/Observable.h"
#include "platform/services/GamesService.h"
#include "platform/services/LocalIdentity.h"

#include <map>
#include <vector>

namespace Platform {

/// A games service on this machine, with a few identities to choose from. It keeps their achievements and scores in the
/// data folder. It draws nothing: whoever shows its screens follows `OpenPage` and calls `Choose` and `Close`.
class LocalGamesService : public GamesService {
public:
    enum class Page { None, SignIn, Achievements, Leaderboards };

    using Identity = LocalIdentity;

    struct Standing {
        std::string name;
        std::int64_t score;
        bool isSignedIn;

        bool operator==(const Standing&) const = default;
    };

    struct Leaderboard {
        std::string id;
        ScoreOrder order;
        std::vector<Standing> standings; ///< The best first.
    };

    LocalGamesService();

    void Authenticate(Owner owner, SignIn mode, OnDone onDone) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return _user != nullptr; }
    std::string UserId() const override { return _user ? _user->id : ""; }
    std::string UserName() const override { return _user ? _user->name : ""; }
    void ReportProgress(Owner owner, const std::string& achievementId, float percent, OnDone onDone = {}) override;
    void ReportScore(Owner owner, const std::string& leaderboardId, std::int64_t score, ScoreOrder order,
                     OnDone onDone = {}) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;

    /// While set, every sign-in and report fails, as if the service could not be reached.
    bool Failing = false;

    // For the screens.

    const Observable<Page>& OpenPage() const { return _page; }
    const std::vector<Identity>& Identities() const { return _identities; }
    /// Answers the sign-in page with that member of `Identities`.
    void Choose(std::size_t identity);
    /// Closes the open page; on the sign-in page this cancels the sign-in.
    void Close();
    /// The signed-in player's percentage for each achievement reported so far, by identifier.
    std::map<std::string, float> Achievements() const;
    /// The leaderboards that have a score, in the order of their first one.
    std::vector<Leaderboard> Leaderboards() const;

private:
    struct Board {
        std::string id;
        ScoreOrder order;
        std::map<std::string, std::int64_t> bestByUser;
    };

    const Identity* FindIdentity(const std::string& id) const;
    void EndSignIn(const Identity* user);
    void Answer(Callback<bool> callback, bool success);
    void Load();
    bool Save() const;

    std::vector<Identity> _identities = MakeLocalIdentities("games", {"Swift Heron", "Copper Fox", "Night Otter"});
    const Identity* _user = nullptr;
    std::string _lastUserId;
    std::map<std::string, std::map<std::string, float>> _progressByUser;
    std::vector<Board> _boards;
    Observable<Page> _page;
    std::vector<Callback<bool>> _awaitingSignIn;
};

} // namespace Platform
