/*
 * Plays the part of a games service on this machine, keeping progress and scores in a JSON file.
 * Authenticate queues its callback and either opens the sign-in page or finishes at once; Choose
 * and Close finish it from the page. Reports change the state in memory, save it, and answer with
 * whether that worked. All answers go through Answer, which delays them, so no callback runs
 * inside the call that caused it.
 */
#include "platform/services/LocalGamesService.h"

#include "platform/reactive/Timers.h"
#include "platform/storage/DataFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

constexpr std::string_view FileName = "games-service.json";
constexpr double AnswerSeconds = 0.05;
constexpr float Complete = 100;

bool IsBetter(std::int64_t score, std::int64_t other, GamesService::ScoreOrder order) {
    return order == GamesService::ScoreOrder::HighestFirst ? score > other : score < other;
}

} // namespace

// Load returns quietly when there is no file, so the warning is for one that cannot be read or
// understood.
LocalGamesService::LocalGamesService() {
    try {
        Load();
    } catch (const std::exception& error) {
        Log::Warning(std::string("The games service starts afresh : ") + error.what());
    }
}

// The pointer leads into _identities and may be kept as _user, so that list must not move its
// elements while a player is signed in.
const LocalIdentity* LocalGamesService::FindIdentity(const std::string& id) const {
    const auto identity = std::ranges::find(_identities, id, &Identity::id);
    return identity == _identities.end() ? nullptr : &*identity;
}

void LocalGamesService::Authenticate(Owner owner, SignIn mode, OnDone onDone) {
    // Several requests can wait together. Whichever sign-in ends first answers them all, even a
    // Renew that comes while the page is open.
    _awaitingSignIn.emplace_back(owner, std::move(onDone));
    if (mode == SignIn::Ask && !Failing)
        _page.Set(Page::SignIn);
    else
        EndSignIn(FindIdentity(_lastUserId));
}

void LocalGamesService::Choose(std::size_t identity) {
    if (_page.Value() == Page::SignIn && identity < Identities().size()) EndSignIn(&Identities()[identity]);
}

void LocalGamesService::Close() {
    // Closing the sign-in page counts as cancelling, so the waiting callbacks get false instead of
    // no answer.
    if (_page.Value() == Page::SignIn) EndSignIn(nullptr);
    _page.Set(Page::None);
}

void LocalGamesService::EndSignIn(const Identity* user) {
    const bool success = user && !Failing;
    if (success) {
        _user = user;
        // The exchange stores the new id and hands back the old one, so the file is written only
        // when the player changes.
        if (std::exchange(_lastUserId, user->id) != user->id) Save();
    }
    // The queue is emptied as it is taken, so each callback is answered once.
    for (Callback<bool>& callback : std::exchange(_awaitingSignIn, {}))
        Answer(std::move(callback), success);
    _page.Set(Page::None);
}

void LocalGamesService::SignOut() {
    Close();
    _user = nullptr;
    _lastUserId.clear();
    Save();
}

void LocalGamesService::ReportProgress(Owner owner, const std::string& achievementId, float percent, OnDone onDone) {
    const bool accepted = _user && !Failing;
    if (accepted) {
        float& progress = _progressByUser[_user->id][achievementId];
        // A new achievement starts at 0. With 60 stored, a report of 40 leaves 60, and one of 150
        // gives 100.
        progress = std::clamp(percent, progress, Complete);
    }
    // A rejected report skips Save and answers false.
    Answer({owner, std::move(onDone)}, accepted && Save());
}

void LocalGamesService::ReportScore(Owner owner, const std::string& leaderboardId, std::int64_t score, ScoreOrder order,
                                    OnDone onDone) {
    const bool accepted = _user && !Failing;
    if (accepted) {
        auto board = std::ranges::find(_boards, leaderboardId, &Board::id);
        // The first report fixes a leaderboard's order; the order passed with later ones is
        // ignored.
        if (board == _boards.end()) board = _boards.insert(board, {leaderboardId, order, {}});
        // A player's first score is inserted as the best and the comparison below changes nothing.
        // With LowestFirst, 40 then replaces 50.
        std::int64_t& best = board->bestByUser.try_emplace(_user->id, score).first->second;
        if (IsBetter(score, best, board->order)) best = score;
    }
    Answer({owner, std::move(onDone)}, accepted && Save());
}

void LocalGamesService::ShowAchievements() {
    // The sign-in page is not replaced, since callbacks are waiting for it to end.
    if (_user && _page.Value() != Page::SignIn) _page.Set(Page::Achievements);
}

void LocalGamesService::ShowLeaderboards() {
    if (_user && _page.Value() != Page::SignIn) _page.Set(Page::Leaderboards);
}

std::map<std::string, float> LocalGamesService::Achievements() const {
    const auto progress = _progressByUser.find(UserId());
    return progress == _progressByUser.end() ? std::map<std::string, float>() : progress->second;
}

std::vector<LocalGamesService::Leaderboard> LocalGamesService::Leaderboards() const {
    std::vector<Leaderboard> leaderboards;
    for (const Board& board : _boards) {
        std::vector<Standing> standings;
        for (const auto& [userId, score] : board.bestByUser)
            if (const Identity* user = FindIdentity(userId)) standings.push_back({user->name, score, user == _user});
        // Scores of unknown players were left out above. Equal scores keep the order in which
        // bestByUser lists them.
        std::ranges::stable_sort(
            standings, [&](const Standing& a, const Standing& b) { return IsBetter(a.score, b.score, board.order); });
        leaderboards.push_back({board.id, board.order, std::move(standings)});
    }
    return leaderboards;
}

void LocalGamesService::Answer(Callback<bool> callback, bool success) {
    // Real time lets the answer arrive even when the game's time is slowed or stopped.
    After(this, AnswerSeconds, std::bind_front(std::move(callback), success), TimeBase::Real);
}

void LocalGamesService::Load() {
    const auto text = Use<DataFolder>().Read(FileName);
    if (!text) return;
    const auto state = nlohmann::json::parse(*text);
    // A missing entry throws, which the constructor catches.
    state.at("lastUser").get_to(_lastUserId);
    state.at("achievements").get_to(_progressByUser);
    for (const auto& board : state.at("leaderboards"))
        _boards.push_back({board.at("id"), board.at("order"), board.at("scores")});
}

bool LocalGamesService::Save() const {
    auto boards = nlohmann::json::array();
    for (const Board& board : _boards)
        boards.push_back({{"id", board.id}, {"order", board.order}, {"scores", board.bestByUser}});
    const nlohmann::json state{{"lastUser", _lastUserId}, {"achievements", _progressByUser}, {"leaderboards", boards}};
    // A storage failure becomes false here, and the reports pass that on to their callers.
    try {
        Use<DataFolder>().Write(FileName, state.dump(1));
        return true;
    } catch (const StorageError& error) {
        Log::Warning(error.what());
        return false;
    }
}

} // namespace Platform
