#include "playtest/career/Career.h"
#include "playtest/commands/Invocation.h"
#include "playtest/pilot/Ride.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iostream>

namespace Playtest {

namespace {

/// By the end of this race the game has loaded all that it keeps.
constexpr std::size_t SettledRace = 5;

} // namespace

void RunCareer(Invocation& call, Json& report) {
    Session game(call.Options());
    CareerReport career;
    // A career that gets stuck still reports how far it came.
    Guarded(Place::current(), [&] { PlayCareer(game, std::min(call.Number("roads", RoadCount), RoadCount), career); });
    call.errors.Excuse(ExchangeLine);

    std::vector<double> atHome;
    for (const CareerReport::Race& race : career.races) {
        std::cout << fmt::format("{:<8}  bike {}+{}  {:>6} gold  {} stars  {:.1f} MiB on the result, {:.1f} at home\n",
                                 race.mapId, race.bikeId, race.level, race.gold, race.stars, race.residentMebibytes,
                                 race.homeMebibytes);
        if (race.homeMebibytes > 0) atHome.push_back(race.homeMebibytes);
    }
    report["roads"] = career.roadsCleared;
    report["challenges"] = career.challengesRidden;
    report["failures"] = career.failures;
    report["replays_before"] = career.replaysBefore;
    report["affordable_in_time"] = career.replaysBefore.empty();
    report["mails"] = career.mailsCollected;
    report["bikes_bought"] = career.bikesBought;
    report["enhancements"] = career.enhancements;
    // Both on the main screen, after the fifth road and after the last race.
    if (atHome.size() < SettledRace) return;
    report["rss_mib_fifth"] = std::lround(atHome[SettledRace - 1]);
    report["rss_mib_last"] = std::lround(atHome.back());
}

} // namespace Playtest
