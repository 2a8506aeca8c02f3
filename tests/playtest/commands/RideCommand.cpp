/*
 * Rides one map with one bike and reports how the race ended. The account, the bike and the
 * steering are set up before the race is opened. A subscription counts the crashes while Ride
 * plays, and the race's models are read once Ride has returned.
 */
#include "foundation/prefs/SettingPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "playtest/commands/Invocation.h"
#include "playtest/pilot/Ride.h"
#include "race/RaceAccess.h"
#include "race/bike/UserInputController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Playtest {

using namespace Tessaro;

namespace {

int SteerTypeNamed(const std::string& name) {
    using Type = UserInputController::SteerInputType;
    if (name != "swipe" && name != "tap") throw std::invalid_argument("--steer takes tap or swipe");
    return static_cast<int>(name == "tap" ? Type::TAP : Type::SWIPE);
}

} // namespace

void RunRide(Invocation& call, Json& report) {
    const std::string& mapId = call.Subject("map");
    Session game(call.Options());
    // Without --bike the map decides both id and level; --level overrides the level in either
    // case.
    const BikeChoice meant = call.Has("bike") ? BikeChoice{call.Text("bike")} : BikeMeantFor(mapId);
    game.SignUpAhead();
    // The id that GiveBike returns becomes the current bike, so the account has to be signed up by
    // now.
    TessaroPref::SetCurrentBikeId(
        game.Server().GiveBike(Session::Nickname, meant.id, call.Number("level", meant.level)));
    SettingPref::SetSteerType(SteerTypeNamed(call.Text("steer", "swipe")));
    OpenRace(game, mapId);

    int crashes = 0;
    const auto countCrash = [&](BikeStatus status) {
        crashes += status == BikeStatus::CRASH_FRONT || status == BikeStatus::CRASH_SIDE;
    };
    // Declared after the counter and the lambda, so it is destroyed before them.
    DisposableGroup watching;
    Play().BikeStatus.Changed().Subscribe(watching, countCrash);
    const std::uint64_t hash = Ride(game, {.idle = call.Has("idle"),
                                           .skill = call.Has("novice") ? Skill::Novice() : Skill::Practised(),
                                           .shots = call.Text("shots")});

    const bool success = Hub().PlayStatus.Value() == ModelManager::GameStatus::Success;
    const bool isRoad = Hub().CurrentStageModel.MissionType == MissionType::Road;
    report["status"] = success ? "success" : "failed";
    // A failed road and any other kind of mission report 0 stars, whatever the model holds.
    report["stars"] = success && isRoad ? Play().Star.Value() : 0;
    report["ms"] = Play().ElapsedTime.Value();
    report["gold"] = Play().CollectedGold.Value();
    report["distance"] = Play().Distance.Value();
    report["score"] = Play().Score.Value();
    // Sixteen hex digits as text: 255 becomes 00000000000000ff. As a JSON number it could lose
    // digits in readers that use doubles.
    report["hash"] = fmt::format("{:016x}", hash);
    // For balancing: what the mission counted, what was left, and what went wrong.
    report["count"] = Play().IndexCount.Value().first;
    report["health"] = Play().CurrentHp.Value();
    report["crashes"] = crashes;
}

} // namespace Playtest
