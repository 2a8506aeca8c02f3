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

    for (const CareerReport::Race& race : career.races) {
        std::cout << fmt::format("{:<8}  bike {}+{}  {:>6} gold  {} stars  {:.1f} MiB\n", race.mapId, race.bikeId,
                                 race.level, race.gold, race.stars, race.residentMebibytes);
    }
    report["roads"] = career.roadsCleared;
    report["challenges"] = career.challengesRidden;
    report["failures"] = career.failures;
    report["replays_before"] = career.replaysBefore;
    report["affordable_in_time"] = career.replaysBefore.empty();
    report["mails"] = career.mailsCollected;
    report["bikes_bought"] = career.bikesBought;
    report["enhancements"] = career.enhancements;
    if (career.races.size() < SettledRace) return;
    report["rss_mib_fifth"] = std::lround(career.races[SettledRace - 1].residentMebibytes);
    report["rss_mib_last"] = std::lround(career.races.back().residentMebibytes);
}

} // namespace Playtest
