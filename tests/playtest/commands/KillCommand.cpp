// Kills a playing game with SIGKILL at random moments, again and again on one data folder, and checks after each kill
// that it starts, that it is the same account, that the server has lost nothing and that the game agrees with it.
#include "playtest/commands/Invocation.h"

#include "platform/core/Format.h"
#include "playtest/driver/LobbySteps.h"
#include "playtest/monkey/Agreement.h"
#include "playtest/monkey/Monkey.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace Playtest {

namespace {

using namespace Tessaro;

/// The share of the kills that fall into the start-up; the others come after up to `MostDeeds` of the monkey's.
constexpr float EarlyKills = 0.25f;
constexpr int MostDeeds = 150;
/// A kill comes up to this much later in real time, so that it falls into the middle of things.
constexpr int LongestDelayMs = 200;

/// What the server has committed. Every change to goods or bikes raises the revision.
struct Progress {
    std::int64_t revision = 0;
    int gold = 0;
    int crank = 0;
    int stars = 0;

    static Progress Of(const LocalServer::Account& account) {
        Progress progress{account.revision, account.gold, account.crank};
        for (const auto& [map, record] : account.records)
            progress.stars += record.star;
        return progress;
    }
};

void Require(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(what);
}

/// The life of the process that is killed. It notes the server's progress after every deed, and ends only at an error.
void PlayUntilKilled(Invocation& call, const SessionOptions& options, const std::filesystem::path& notes) {
    std::ofstream file(notes);
    Session game(options);
    Monkey monkey(game, call.errors, {.seed = options.seed, .keepsAccount = true});
    for (monkey.Act(); call.errors.Take().empty(); monkey.Act()) {
        const Progress seen = Progress::Of(game.Server().Read(Session::Nickname));
        file << Format("{0} {1} {2} {3} .\n", seen.revision, seen.gold, seen.crank, seen.stars) << std::flush;
    }
}

int DeedsNoted(const std::filesystem::path& notes) {
    std::ifstream file(notes);
    return static_cast<int>(std::count(std::istreambuf_iterator<char>(file), {}, '\n'));
}

/// Gives the status that the process ended with.
int KillAtRandom(pid_t player, const std::filesystem::path& notes, RandomSource& chance) {
    const int deeds = chance.Chance(EarlyKills) ? 0 : chance.Range(1, MostDeeds);
    int status = 0;
    for (; DeedsNoted(notes) < deeds; usleep(5000))
        if (waitpid(player, &status, WNOHANG) == player) return status;
    usleep(chance.Range(0, 1000 * LongestDelayMs));
    ::kill(player, SIGKILL);
    waitpid(player, &status, 0);
    return status;
}

Progress LastNoted(const std::filesystem::path& notes, Progress last) {
    std::ifstream file(notes);
    char end = 0;
    for (Progress read; file >> read.revision >> read.gold >> read.crank >> read.stars >> end;)
        last = read;
    return last;
}

/// Starts the game on what the kill has left, and gives the progress that it comes up with.
Progress Recover(const SessionOptions& options, const Progress& noted) {
    Session game(options);
    const Progress kept = Progress::Of(game.Server().Read(Session::Nickname));
    Require(kept.revision >= noted.revision && kept.stars >= noted.stars, "The server lost what it had committed");
    Require(kept.revision > noted.revision || (kept.gold == noted.gold && kept.crank == noted.crank),
            "The server's goods changed without a request");

    EnterLobby(game);
    game.Wait(1);
    if (const auto difference = DifferenceFromServer(game)) throw std::runtime_error(*difference);
    // So that there is always something to spend.
    game.Server().GiveGoods(Session::Nickname, 3000, 30);
    return Progress::Of(game.Server().Read(Session::Nickname));
}

} // namespace

void RunKill(Invocation& call, Json& report) {
    const Testing::TemporaryFolder scratch;
    const std::filesystem::path notes = scratch.Path() / "notes";
    SessionOptions options = call.Options();
    if (options.dataFolder.empty()) options.dataFolder = scratch.Path() / "skarvel";
    Session(options).SignUpAhead();

    RandomSource chance(options.seed);
    Progress progress;
    for (int kill = 1; kill <= call.Number("times", 10); ++kill) {
        std::filesystem::remove(notes);
        options.seed = chance.Bits() % 1'000'000;
        // No game is running here, so this process has no other thread to lose.
        const pid_t player = fork();
        Require(player >= 0, "Cannot start a process");
        if (player == 0) {
            Guarded(Place::current(), [&] { PlayUntilKilled(call, options, notes); });
            _exit(EXIT_FAILURE);
        }

        const int status = KillAtRandom(player, notes, chance);
        Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "The game failed before it was killed");

        progress = Recover(options, LastNoted(notes, progress));
        report["kills"] = kill;
    }
    report["changes"] = progress.revision;
    report["stars"] = progress.stars;
}

} // namespace Playtest
