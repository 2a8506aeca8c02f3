#pragma once

#include "platform/core/Clock.h"
#include "platform/reactive/Callback.h"

namespace Platform {

/// Calls `action` once, after `seconds`; in the next frame at the earliest.
Subscription After(Owner owner, double seconds, std::function<void()> action, TimeBase base = TimeBase::Game,
                   Place place = Place::current());

/// Calls `action` every `seconds`, without drift but at most once a frame.
Subscription Every(Owner owner, double seconds, std::function<void()> action, TimeBase base = TimeBase::Game,
                   Place place = Place::current());

/// Lets the first call through and refuses the others for a while.
class Throttle {
public:
    explicit Throttle(double seconds, TimeBase base = TimeBase::Real) : _seconds(seconds), _base(base) {}

    bool TryPass();

private:
    double _seconds;
    TimeBase _base;
    double _opensAt = 0;
};

/// `handler` behind a Throttle of its own.
template <class Handler>
auto Throttled(double seconds, Handler handler, TimeBase base = TimeBase::Real) {
    return [throttle = Throttle(seconds, base), handler = std::move(handler)](const auto&... args) mutable {
        if (throttle.TryPass()) handler(args...);
    };
}

/// Runs what After and Every have asked for.
class Timers : public System {
public:
    /// A `period` of 0 or less fires once.
    void Schedule(Callback<> action, TimeBase base, double delay, double period);

    void OnAdvance() override;

private:
    struct Timer {
        Callback<> action;
        TimeBase base;
        double due;
        double period;
        std::uint64_t madeInFrame;
    };

    std::vector<Timer> _timers;
};

} // namespace Platform
