#pragma once

#include "platform/core/Log.h"
#include "platform/reactive/Subscription.h"

#include <functional>

namespace Platform {

/// A function tied to an owner, to keep until an answer arrives. Calling it does nothing once the owner has ended or
/// when it is empty, and logs what it throws. Copies share one function.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(Owner owner, Function function, Place place = Place::current()) : _bound(std::make_shared<Bound>()) {
        _bound->function = std::move(function);
        _bound->place = place;
        owner.Adopt(_bound);
    }

    void operator()(Args... args) const {
        // The function may drop the last copy of this callback while it runs.
        const std::shared_ptr<Bound> bound = _bound;
        if (IsLive() && bound->function) Guarded(bound->place, [&] { bound->function(std::forward<Args>(args)...); });
    }

    bool IsLive() const { return _bound && _bound->IsLive(); }
    Subscription Handle() const { return Subscription(_bound); }

private:
    struct Bound : Link {
        Function function;
        Place place;
    };

    std::shared_ptr<Bound> _bound;
};

} // namespace Platform
