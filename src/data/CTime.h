#pragma once

#include "foundation/Prelude.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tessaro {
namespace Utils {

/// The server's clock, with the lobby's countdowns and the texts of remaining time. Points in time are milliseconds
/// since 1970 UTC. The begin reply sets the clock; from then on it gains a second every second, whatever the time
/// scale. The device's own clock never enters it. Starting a countdown that runs restarts it.
class CTime : public System {
public:
    struct DayHourMin {
        int day = 0;
        int hour = 0;
        int min = 0;

        bool operator==(const DayHourMin&) const = default;
    };

    static CTime& Instance() { return Use<CTime>(); }

    /// 0 until the first begin reply.
    std::int64_t CurrentTime() const { return _currentTime; }
    /// Whole days since 1970.
    int GetCurrentDay() const;

    /// Sets the time, starts the tick, and has the hub load the shop's offer.
    void SetInitTime(std::int64_t time);
    /// Stops the tick and the countdowns; the time keeps its value.
    void InitTimers();

    /// Seconds left of the shop's offer: 0 when there is none, negative once it has run out.
    int GetShopRemainsTime() const;
    /// Counts `ModelManager::ShopRemainTimes` down, and ends by raising `GameEvent::RefreshShopList`.
    void StartShopTimer();
    /// Counts `ModelManager::DroneRemainTimes` down to `GameEvent::ShowDrone`, over and over.
    void StartDroneTimer();
    /// Counts the free box's minutes down, and ends by making the box free.
    void StartTimerBox();

    std::string GetMailRemainTimes(std::int64_t createdTime, int limitedDays) const;
    /// Nothing for an event without an end.
    std::optional<std::string> GetEventRemainTile(std::int64_t dueDate) const;
    static std::string LimitedRemainToString(std::int64_t endTime);
    /// The time left until `endTime`; a started minute counts as a whole one.
    static DayHourMin GetDayHourMinFromRemainSec(std::int64_t endTime);

private:
    /// A tick is told how many periods have passed since the last: more than one after a stall or the machine's sleep.
    void Restart(DisposableGroup& timer, double seconds, void (CTime::*tick)(int periods));
    void TickClock(int seconds);
    void TickShop(int seconds);
    void TickDrone(int seconds);
    void TickBox(int minutes);

    std::int64_t _currentTime = 0;
    DisposableGroup _timerDisposable;
    DisposableGroup _shopTimerDisposable;
    DisposableGroup _droneTimerDisposable;
    DisposableGroup _boxTimerDisposable;
};

} // namespace Utils

using Utils::CTime;

} // namespace Tessaro
