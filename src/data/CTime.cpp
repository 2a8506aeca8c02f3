/*
 * Keeps a clock that starts from a given moment and moves on by whole seconds of real time, and
 * derives the countdowns and remaining-time texts from it. The clock, shop, drone and box timers
 * each have their own DisposableGroup and all run through Restart, which turns elapsed time into a
 * number of periods for a tick method. The shop countdown is worked out anew from the clock at
 * each tick, while the drone and the box count down values held in the models. SetInitTime has to
 * come first, as the clock stands still until then.
 */
#include "data/CTime.h"

#include "data/models/ModelManager.h"
#include "foundation/CDebug.h"
#include "foundation/GameEventManager.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/reactive/Timers.h"

#include <algorithm>
#include <limits>

namespace Tessaro::Utils {
namespace {

// In milliseconds.
constexpr std::int64_t Second = 1000;
constexpr std::int64_t Minute = 60 * Second;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;

constexpr int ShopCycleSeconds = 3 * 60 * 60;
constexpr int DroneCycleSeconds = 30 * 60;

/// Moments come from the server; within these bounds no sum or difference of them overflows.
std::int64_t Plausible(std::int64_t moment) {
    // A million days is 8.64e16 milliseconds, about a hundredth of what a signed 64-bit number
    // holds.
    constexpr std::int64_t Latest = 1'000'000 * Day;
    return std::clamp<std::int64_t>(moment, 0, Latest);
}

template <class... Args>
std::string Text(const char* key, const Args&... arguments) {
    return Format(AssetManager::Instance()->GetString(key), arguments...);
}

} // namespace

int CTime::GetCurrentDay() const {
    const auto days = static_cast<int>(_currentTime / Day);
    CDebug::Log(Format("Days : {0}", days));
    return days;
}

void CTime::SetInitTime(std::int64_t time) {
    // The time is set before the models are initialised, so whatever they read from this clock is
    // already new.
    _currentTime = Plausible(time);
    Restart(_timerDisposable, 1, &CTime::TickClock);
    ModelManager::Instance()->InitTimeModels();
}

void CTime::InitTimers() {
    for (DisposableGroup* timer :
         {&_timerDisposable, &_shopTimerDisposable, &_droneTimerDisposable, &_boxTimerDisposable})
        timer->Clear();
}

int CTime::GetShopRemainsTime() const {
    const std::int64_t lastRefresh = TessaroPref::GetLastShopTimer();
    if (lastRefresh == 0) return 0;
    constexpr std::int64_t Most = std::numeric_limits<int>::max();
    // One hour after a refresh, 10800 - 3600 leaves 7200 seconds. The clamp keeps the cast to int
    // in range however old the stored refresh is.
    return static_cast<int>(std::clamp(ShopCycleSeconds - (_currentTime - lastRefresh) / Second, -Most, Most));
}

void CTime::StartShopTimer() {
    Restart(_shopTimerDisposable, 1, &CTime::TickShop);
}

void CTime::StartDroneTimer() {
    Restart(_droneTimerDisposable, 1, &CTime::TickDrone);
}

void CTime::StartTimerBox() {
    // The period is 60 seconds, so TickBox is told minutes where the other ticks are told seconds.
    Restart(_boxTimerDisposable, Minute / Second, &CTime::TickBox);
}

std::string CTime::GetMailRemainTimes(std::int64_t createdTime, int limitedDays) const {
    const std::int64_t left = Plausible(createdTime) + limitedDays * Day - _currentTime;
    if (left <= 0) return Text("mailboxExpired");
    if (left < Hour) return Text("mailboxRemainMinute", Text("minute", left / Minute));
    // Parts are rounded down: 5,400,000 milliseconds give 1 hour and 30 minutes.
    if (left < Day) return Text("mailboxRemainHour", Text("hour", left / Hour), Text("minute", left % Hour / Minute));
    return Text("mailboxRemainMinute", Text("day", left / Day));
}

std::optional<std::string> CTime::GetEventRemainTile(std::int64_t dueDate) const {
    if (dueDate == 0) return std::nullopt;
    // A date already past gives zero for each part, not negative numbers.
    const std::int64_t left = std::max(dueDate, _currentTime) - _currentTime;
    return Text("mainEventDueDate", Text("day", left / Day), Text("hour", left % Day / Hour),
                Text("minute", left % Hour / Minute));
}

std::string CTime::LimitedRemainToString(std::int64_t endTime) {
    const auto [day, hour, min] = GetDayHourMinFromRemainSec(endTime);
    return Text("mainEventDueDate", Text("day", day), Text("hour", hour), Text("min", min));
}

CTime::DayHourMin CTime::GetDayHourMinFromRemainSec(std::int64_t endTime) {
    const std::int64_t now = Instance().CurrentTime();
    const std::int64_t left = std::max(endTime, now) - now;
    // The comparison is strict, so exactly one day left is told as 0 days and 24 hours.
    const std::int64_t days = left > Day ? left / Day : 0;
    const std::int64_t rest = left - days * Day;
    // Adding a minute less one millisecond before dividing rounds up: 90 seconds give 2 minutes.
    return {static_cast<int>(days), static_cast<int>(rest / Hour),
            static_cast<int>((rest % Hour + Minute - 1) / Minute)};
}

void CTime::Restart(DisposableGroup& timer, double seconds, void (CTime::*tick)(int periods)) {
    timer.Clear();
    const auto count = [this, tick, seconds, last = Use<Clock>().RealTime()]() mutable {
        // The tolerance lets a callback that fires a hair early still count its period.
        const int periods = static_cast<int>((Use<Clock>().RealTime() + 2 * Clock::Tolerance - last) / seconds);
        // Only whole periods are added, so the remainder carries over. With a period of 1, a last
        // of 10 and a time of 13.4, the tick gets 3 and last becomes 13.
        last += periods * seconds;
        if (periods > 0) (this->*tick)(periods);
    };
    Every(timer, seconds, count, TimeBase::Real);
}

void CTime::TickClock(int seconds) {
    _currentTime += seconds * Second;
}

// Both the last second and the end of the cycle ask for a refresh; the network controller sends one at a time. The
// countdown stops before it asks, since a refresh that cannot reach the server starts the next countdown at once.
void CTime::TickShop(int) {
    // The number of periods is not needed here, because the remaining time comes from the clock,
    // which has its own catching up. With no stored refresh this is 0, and the countdown ends at
    // its first tick.
    const int remaining = GetShopRemainsTime();
    const int left = remaining - 1;
    if (left < 0) _shopTimerDisposable.Clear();
    if (remaining <= 1) GameEventManager::TriggerEvent(GameEvent::RefreshShopList);
    if (left >= 0) ModelManager::Instance()->ShopRemainTimes.Set(left);
}

void CTime::TickDrone(int seconds) {
    auto& remaining = ModelManager::Instance()->DroneRemainTimes;
    if (!remaining) return;
    const bool due = remaining->Value() <= seconds;
    if (due) GameEventManager::TriggerEvent(GameEvent::ShowDrone);
    // A stall does not shorten the next cycle: with 5 seconds left and 8 passed, the countdown
    // starts again at the full 1800.
    remaining->Set(due ? DroneCycleSeconds : remaining->Value() - seconds);
}

void CTime::TickBox(int minutes) {
    FreeBoxModel& box = ModelManager::Instance()->FreeBoxModel;
    // At least one minute and at most the elapsed minutes come off: 5 left after 2 minutes gives
    // 3, and 1 left after 3 gives 0. The bounds hold because Restart never calls a tick with fewer
    // than one period.
    box.RemainTime.Set(box.RemainTime.Value() - std::clamp(box.RemainTime.Value(), 1, minutes));
    if (box.RemainTime.Value() > 0) return;
    // Clearing first means that a countdown started from within SetFreeBox would not be stopped
    // here.
    _boxTimerDisposable.Clear();
    box.SetFreeBox();
}

} // namespace Tessaro::Utils
