/*
 * Rides whole races on autopilot to check that the roads are neither too hard nor too easy. Each
 * Trial names a road, a way of steering and a rider, and StarsOf plays it in a fresh Session and
 * returns the stars. The test holds them against the trial's inclusive range.
 */
#include "foundation/prefs/SettingPref.h"
#include "playtest/driver/RaceSteps.h"
#include "race/bike/UserInputController.h"
#include "support/ErrorLog.h"

#include <gmock/gmock.h>

namespace Playtest {
namespace {

using namespace Tessaro;
using enum UserInputController::SteerInputType;

struct Trial {
    const char* mapId;
    UserInputController::SteerInputType steering;
    int leastStars;
    int mostStars;
    RideOptions ride;
    /// The road whose bike is ridden, when it is not this one.
    const char* bikeOf = nullptr;
};

int StarsOf(const Trial& trial) {
    Session game;
    // Signs up with the bike meant for bikeOf when that is set, so that a late road can be tried
    // on an early bike.
    SignUpToRide(game, trial.bikeOf ? trial.bikeOf : trial.mapId, 0);
    SettingPref::SetSteerType(static_cast<int>(trial.steering));
    OpenRace(game, trial.mapId);
    Ride(game, trial.ride);
    // A race that does not end in success counts as no stars, whatever was collected on the way.
    return Hub().PlayStatus.Value() == ModelManager::GameStatus::Success ? Play().Star.Value() : 0;
}

TEST(DifficultyTest, EarlyRoadsForgiveANoviceAndLateOnesCanBeWonWithTheirBike) {
    const RideOptions novice{.skill = Skill::Novice()};
    // The last two rows set upper limits: the first road's bike must not earn three stars on
    // ROAD0315, and an idle rider must earn none.
    const Trial trials[] = {
        {"ROAD0101", TAP, 1, 3, novice},
        {"ROAD0102", SWIPE, 1, 3, novice},
        {"ROAD0103", SWIPE, 1, 3, novice},
        {"ROAD0104", TAP, 1, 3, novice},
        {"ROAD0105", SWIPE, 1, 3, novice},
        // The hardest road of each kind of mission.
        {"ROAD0310", SWIPE, 2, 3},
        {"ROAD0311", TAP, 2, 3},
        {"ROAD0312", SWIPE, 2, 3},
        {"ROAD0313", TAP, 2, 3},
        {"ROAD0314", SWIPE, 2, 3},
        {"ROAD0315", TAP, 3, 3},
        {"ROAD0315", SWIPE, 0, 2, {}, "ROAD0101"},
        {"ROAD0110", SWIPE, 0, 0, {.idle = true}},
    };
    Testing::ErrorLog errors;
    for (const Trial& trial : trials) {
        EXPECT_THAT(StarsOf(trial), testing::AllOf(testing::Ge(trial.leastStars), testing::Le(trial.mostStars)))
            << trial.mapId;
    }
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

} // namespace
} // namespace Playtest
