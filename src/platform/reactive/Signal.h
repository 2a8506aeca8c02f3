#pragma once

#include "platform/reactive/Callback.h"

namespace Platform {

/// An event. Subscribers run at once, in order of subscription; one that throws is logged and the rest still run.
/// One added during an emission hears the next; one disposed during it is skipped.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    Subscription Subscribe(Owner owner, Handler handler, Place place = Place::current()) const {
        return Add(Subscriber(owner, std::move(handler), place));
    }

    /// Hears the next emission only.
    Subscription SubscribeOnce(Owner owner, Handler handler, Place place = Place::current()) const {
        auto self = std::make_shared<Subscription>();
        auto once = [self, handler = std::move(handler)](const Args&... args) {
            self->Dispose();
            handler(args...);
        };
        return *self = Subscribe(owner, std::move(once), place);
    }

    Subscription Add(Callback<const Args&...> subscriber) const {
        auto subscribers = std::make_shared<List>();
        if (_subscribers) {
            for (const Subscriber& other : *_subscribers)
                if (other.IsLive()) subscribers->push_back(other);
        }
        subscribers->push_back(subscriber);
        _subscribers = std::move(subscribers);
        return subscriber.Handle();
    }

    void Emit(const Args&... args) const {
        // A list is never changed, only replaced, so a subscriber may subscribe or even destroy this signal.
        if (const auto subscribers = _subscribers) {
            for (const Subscriber& subscriber : *subscribers)
                subscriber(args...);
        }
    }

    /// Ends every subscription.
    void Clear() {
        if (const auto subscribers = std::move(_subscribers)) {
            for (const Subscriber& subscriber : *subscribers)
                subscriber.Handle().Dispose();
        }
    }

private:
    using Subscriber = Callback<const Args&...>;
    using List = std::vector<Subscriber>;

    mutable std::shared_ptr<const List> _subscribers;
};

} // namespace Platform
