#pragma once

#include "platform/reactive/Signal.h"

namespace Platform {

/// A value that others follow: it is delivered on subscription, and after that only when it changes.
template <class T>
class Observable {
public:
    using Handler = std::function<void(const T&)>;

    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void Set(T value) {
        if (value == _value) return;
        _value = value;
        _changed.Emit(value);
    }

    Subscription Subscribe(Owner owner, Handler handler, Place place = Place::current()) const {
        const Callback<const T&> subscriber(owner, std::move(handler), place);
        _changed.Add(subscriber);
        subscriber(T(_value));
        return subscriber.Handle();
    }

    /// The changes alone, without the present value.
    const Signal<T>& Changed() const { return _changed; }

private:
    T _value{};
    Signal<T> _changed;
};

/// Calls `handler(a, b)` now and whenever either changes.
template <class A, class B, class Handler>
void CombineLatest(Owner owner, const Observable<A>& a, const Observable<B>& b, Handler handler,
                   Place place = Place::current()) {
    const auto latest = std::make_shared<std::pair<A, B>>(a.Value(), b.Value());
    const auto onA = [latest, handler](const A& value) { handler(A(latest->first = value), B(latest->second)); };
    const auto onB = [latest, handler](const B& value) { handler(A(latest->first), B(latest->second = value)); };
    a.Changed().Subscribe(owner, onA, place);
    b.Subscribe(owner, onB, place);
}

/// Calls `handler` once, as soon as `source` has the value `wanted`; at once when it has it already.
template <class T>
Subscription When(Owner owner, const Observable<T>& source, const std::type_identity_t<T>& wanted,
                  std::function<void()> handler, Place place = Place::current()) {
    auto onValue = [wanted, handler = std::move(handler), done = false](const T& value) mutable {
        if (done || !(value == wanted)) return;
        done = true;
        handler();
    };
    return source.Subscribe(owner, std::move(onValue), place);
}

} // namespace Platform
