#include "playtest/commands/Invocation.h"

#include "foundation/prefs/TessaroPref.h"
#include "playtest/driver/SettingsSteps.h"
#include "playtest/driver/StageSteps.h"
#include "playtest/monkey/Monkey.h"

#include <nlohmann/json.hpp>

namespace Playtest {

namespace {

/// The monkey is asked to find its way home after a random stretch of at most this many seconds.
constexpr float LongestStretch = 240;
constexpr int AllRoads = 45;

/// Some seeds start as a new player, some poor, and some with the means to try everything. Any of them can
/// run into an account that is already linked.
void PrepareAccount(Session& game, std::uint64_t seed) {
    AddLinkedAccount(game, "Neighbour");
    if (seed % 4 == 0) return;
    game.SignUpAhead(seed % 4 != 1);
    // Past the first tutorial, the other two come up much sooner.
    if (seed % 4 == 1 && seed % 3 != 0) Tessaro::TessaroPref::SetBasicTutorial();
    if (seed % 4 == 2) return;
    game.Server().GiveGoods(Session::Nickname, 200'000, 2'000);
    ClearRoadsAhead(game, static_cast<int>(seed * 7 % AllRoads) + 1);
}

} // namespace

void RunMonkey(Invocation& call, Json& report) {
    const SessionOptions options = call.Options();
    if (call.Has("trace")) Log::SetPrintLevel(LogLevel::Info);
    Session game(options);
    if (options.dataFolder.empty()) PrepareAccount(game, options.seed);

    Monkey monkey(game, call.errors, {.seed = options.seed, .faults = call.Has("faults")});
    RandomSource chance(options.seed + 1);
    const double end = 60.0 * call.Number("minutes", 1);
    int stuck = 0;
    while (monkey.Seconds() < end) {
        const double stretchEnd = std::min(end, monkey.Seconds() + chance.Range(0.0f, LongestStretch));
        while (monkey.Seconds() < stretchEnd)
            monkey.Act();
        stuck += !monkey.FindWayHome();
    }

    report["touches"] = monkey.Touches();
    report["screens"] = monkey.Screens();
    report["controls"] = monkey.Controls();
    report["results"] = monkey.Results();
    report["faults"] = monkey.Faults();
    report["stuck"] = stuck;
    if (stuck > 0) Log::Error("The monkey got stuck");
}

} // namespace Playtest
