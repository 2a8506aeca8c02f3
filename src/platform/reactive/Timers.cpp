/*
 * Keeps delayed and repeating calls in one list and fires those whose due time has come. After and
 * Every wrap the action in a Callback, queue it through Schedule and return its handle. OnAdvance
 * runs what is due and then drops entries whose callback is no longer live.
 */
#include "platform/reactive/Timers.h"

#include <algorithm>

namespace Platform {

Subscription After(Owner owner, double seconds, std::function<void()> action, TimeBase base, Place place) {
    const Callback<> callback(owner, std::move(action), place);
    Use<Timers>().Schedule(callback, base, seconds, 0);
    return callback.Handle();
}

Subscription Every(Owner owner, double seconds, std::function<void()> action, TimeBase base, Place place) {
    const Callback<> callback(owner, std::move(action), place);
    // Schedule takes a period of 0 as a single call, so an interval of 0 is raised to the
    // tolerance to keep repeating.
    Use<Timers>().Schedule(callback, base, seconds, std::max(seconds, Clock::Tolerance));
    return callback.Handle();
}

bool Throttle::TryPass() {
    const Clock& clock = Use<Clock>();
    if (!clock.HasReached(_opensAt, _base)) return false;
    _opensAt = clock.Now(_base) + _seconds;
    return true;
}

void Timers::Schedule(Callback<> action, TimeBase base, double delay, double period) {
    const Clock& clock = Use<Clock>();
    _timers.push_back({std::move(action), base, clock.Now(base) + delay, period, clock.Frame()});
}

void Timers::OnAdvance() {
    const Clock& clock = Use<Clock>();
    // By index: an action may schedule more timers.
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        Timer& timer = _timers[i];
        if (timer.madeInFrame == clock.Frame() || !clock.HasReached(timer.due, timer.base)) continue;
        // A copy, because the action may grow `_timers` and leave `timer` dangling; `repeats` is
        // read early for the same reason.
        const Callback<> action = timer.action;
        const bool repeats = timer.period > 0;
        // A one second timer due at 10 and run at 10.3 is next due at 11. Run at 15, it is due
        // just after 15, so missed calls are skipped.
        timer.due = std::max(timer.due + timer.period, clock.Now(timer.base) + 2 * Clock::Tolerance);
        action();
        if (!repeats) action.Handle().Dispose();
    }
    std::erase_if(_timers, [](const Timer& timer) { return !timer.action.IsLive(); });
}

} // namespace Platform
