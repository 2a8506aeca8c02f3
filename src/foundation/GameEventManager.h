#pragma once

#include "foundation/GameEvent.h"
#include "foundation/Payload.h"
#include "platform/core/Object.h"

#include <array>
#include <cstring>
#include <functional>

namespace Tessaro {

/// The process-wide event bus; main thread only. Listeners run at once, in the order of registration. Changes made
/// during a dispatch count from the next one, a listener whose object was destroyed is skipped, and an exception ends
/// the dispatch and reaches the raiser.
///
/// A listener is a method of an object. It takes nothing, the `const Payload&`, or the payload's own type, in which
/// case another kind of payload throws.
class GameEventManager {
public:
    /// A listener that is added twice runs twice.
    template <class Target, class Method>
    static void StartListening(GameEvent event, Target* target, Method method) {
        Add(event, *target, KeyOf(method), [target, method](const Payload& payload) {
            if constexpr (std::invocable<Method, Target*>) {
                (target->*method)();
            } else {
                (target->*method)(Unpack<decltype(ParameterOf(method))>(payload));
            }
        });
    }

    /// Removes every registration of that listener.
    template <class Method>
    static void StopListening(GameEvent event, const Platform::Object* target, Method method) {
        Remove(event, *target, KeyOf(method));
    }

    /// Removes all of the object's listeners, from every event.
    static void StopListening(const Platform::Object* target);

    static void TriggerEvent(GameEvent event, const Payload& payload = {});

    /// The bytes of a pointer to a method, which is all that tells two of an object's listeners apart.
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

private:
    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    template <class Result, class Class, class Parameter>
    static std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter));
    template <class Result, class Class, class Parameter>
    static std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter) const);

    template <class T>
    static const T& Unpack(const Payload& payload) {
        if constexpr (std::same_as<T, Payload>) {
            return payload;
        } else {
            return payload.As<T>();
        }
    }

    static void Add(GameEvent event, Platform::Object& target, MethodKey key, std::function<void(const Payload&)> call);
    static void Remove(GameEvent event, const Platform::Object& target, MethodKey key);
};

} // namespace Tessaro
