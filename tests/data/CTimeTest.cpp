/*
 * Drives the server-based clock and the countdowns that hang on it: shop, drone, free box and
 * remaining-time texts. The fixture sets a known start time, tests store a state in the hub or the
 * preferences, and RunFor or one very long frame lets time pass. Results are read back from the
 * clock, the hub's values and counted events. Most waits end on a half second, which keeps the
 * checks away from the moment of a tick.
 */
#include "foundation/prefs/TessaroPref.h"
#include "support/DataTest.h"
#include "support/EventCounter.h"

namespace {

using namespace Tessaro;

constexpr std::int64_t Now = 1'700'000'000'000;
constexpr std::int64_t Minute = 60'000;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;

class CTimeTest : public Testing::DataTest {
protected:
    CTimeTest() {
        // With the time scale at zero, the tests prove that the clock does not depend on scaled
        // game time.
        Use<Clock>().SetTimeScale(0);
        time.SetInitTime(Now);
    }

    CTime& time = CTime::Instance();
};

TEST_F(CTimeTest, TicksOnceASecondWhileTheGameIsPausedAndStopsAtAReset) {
    time.SetInitTime(Now);
    RunFor(3.5);
    // The clock moves in whole seconds: 3.5 s give three ticks, hence 3000 ms.
    EXPECT_EQ(time.CurrentTime(), Now + 3000);

    time.StartShopTimer();
    time.StartDroneTimer();
    time.InitTimers();
    Hub().GetNode().Destroy();
    RunFor(2);
    EXPECT_EQ(time.CurrentTime(), Now + 3000);
}

TEST_F(CTimeTest, AnAbsurdServerTimeDoesNotWrapAround) {
    // Adding a single second to the largest value would overflow, so the check is just that time
    // has not fallen below Now.
    time.SetInitTime(std::numeric_limits<std::int64_t>::max());
    RunFor(1.5);
    EXPECT_GT(time.CurrentTime(), Now);
}

TEST_F(CTimeTest, TheShopCountsDownAndAsksForARefreshAtItsLastSecondAndAtItsEnd) {
    const Testing::EventCounter refreshes(GameEvent::RefreshShopList);
    // 10,795,500 ms is 4.5 s short of three hours, and the rest is reported as 5 s.
    TessaroPref::SetLastShopTimer(Now - 10'795'500);
    EXPECT_EQ(time.GetShopRemainsTime(), 5);
    RunFor(1.5);
    EXPECT_EQ(Hub().ShopRemainTimes.Value(), 3);
    EXPECT_EQ(refreshes.Count(), 0);
    RunFor(3);
    EXPECT_EQ(Hub().ShopRemainTimes.Value(), 0);
    // The first refresh has come by 4.5 s, the second follows within another second, and five
    // further seconds add none.
    EXPECT_EQ(refreshes.Count(), 1);
    RunFor(1);
    EXPECT_EQ(refreshes.Count(), 2);
    RunFor(5);
    EXPECT_EQ(Hub().ShopRemainTimes.Value(), 0);
    EXPECT_EQ(refreshes.Count(), 2);
}

TEST_F(CTimeTest, TheDroneWaitsForItsTimeAndThenComesRound) {
    const Testing::EventCounter drones(GameEvent::ShowDrone);
    time.StartDroneTimer();
    RunFor(2.5);
    // Until this value exists the running timer has nothing to count. Set to 2 after 2.5 s, it
    // reaches zero on the second tick from here, which raises the event and starts again at 1800.
    Hub().DroneRemainTimes.emplace(2);
    RunFor(1);
    EXPECT_EQ(drones.Count(), 0);
    RunFor(1);
    EXPECT_EQ(drones.Count(), 1);
    EXPECT_EQ(Hub().DroneRemainTimes->Value(), 1800);
}

TEST_F(CTimeTest, TheBoxIsFreeAgainWhenItsMinutesAreUp) {
    FreeBoxModel& box = Hub().FreeBoxModel;
    Hub().SetFreeBoxModel(FreeBoxModel::BoxType::Gold, 2);
    box.NextBox();
    time.StartTimerBox();
    // After 61 s one of the two minutes is still open; 182 s in total are more than enough.
    RunFor(61);
    EXPECT_EQ(box.FreeBoxType.Value(), FreeBoxModel::BoxType::Timer);
    RunFor(121);
    EXPECT_EQ(box.FreeBoxType.Value(), FreeBoxModel::BoxType::Free);
    EXPECT_EQ(box.RemainTime.Value(), 0);
}

TEST_F(CTimeTest, CatchesUpWhenTheMachineHasSlept) {
    const Testing::EventCounter drones(GameEvent::ShowDrone);
    const Testing::EventCounter refreshes(GameEvent::RefreshShopList);
    TessaroPref::SetLastShopTimer(Now);
    Hub().SetFreeBoxModel(FreeBoxModel::BoxType::Gold, 720);
    Hub().DroneRemainTimes.emplace(1800);
    time.StartShopTimer();
    time.StartDroneTimer();
    time.StartTimerBox();

    // A single frame of eight hours stands for the sleep. The box goes from 720 to 240 minutes,
    // while drone and shop fire once each, although 1800 s fit into eight hours sixteen times.
    engine.RunFrame(8 * 60 * 60, Drawing::Off);
    RunFor(2.5);
    EXPECT_EQ(time.CurrentTime(), Now + 8 * Hour + 2000);
    EXPECT_EQ(Hub().FreeBoxModel.RemainTime.Value(), 240);
    EXPECT_EQ(drones.Count(), 1);
    EXPECT_EQ(refreshes.Count(), 1);

    // Sixteen hours exceed the box's twelve, and the remainder must stop at 0 instead of going
    // negative.
    engine.RunFrame(8 * 60 * 60, Drawing::Off);
    EXPECT_EQ(Hub().FreeBoxModel.FreeBoxType.Value(), FreeBoxModel::BoxType::Free);
    EXPECT_EQ(Hub().FreeBoxModel.RemainTime.Value(), 0);
}

TEST_F(CTimeTest, TellsTheTimeThatIsLeft) {
    // Dates the mail so that exactly `left` of its 90 days remains.
    const auto mail = [&](std::int64_t left) { return time.GetMailRemainTimes(Now + left - 90 * Day, 90); };
    EXPECT_EQ(mail(0), "Expired");
    EXPECT_EQ(mail(30 * Minute), "30m left");
    EXPECT_EQ(mail(9 * Hour + 30 * Minute), "9h 30m left");
    EXPECT_EQ(mail(28 * Hour), "1d left");

    EXPECT_EQ(time.GetEventRemainTile(0), std::nullopt);
    EXPECT_EQ(time.GetEventRemainTile(Now + Day + 20 * Hour + 45 * Minute), "1d 20h 45m left");
    EXPECT_EQ(time.GetEventRemainTile(Now - Hour), "0d 0h 0m left");
    // 90,061 s are 1 d 1 h 1 min 1 s, and the odd second rounds the minutes up to 2. Exactly one
    // day stays at 24 hours.
    EXPECT_EQ(CTime::LimitedRemainToString(Now + 90'061'000), "1d 1h 2m left");
    EXPECT_EQ(CTime::LimitedRemainToString(Now + Day), "0d 24h 0m left");
}

} // namespace
