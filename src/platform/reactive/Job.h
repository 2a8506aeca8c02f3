#pragma once

#include "platform/reactive/Callback.h"
#include "platform/reactive/Worker.h"

#include <optional>
#include <string>

namespace Platform {

/// A cold stream of one value: nothing runs until it is subscribed to, run or waited for, and each of those does the
/// work once, on the Worker. The work must not touch objects, handles or observables.
template <class T>
class [[nodiscard]] Job {
public:
    using OnValue = std::function<void(T)>;
    using OnError = std::function<void(const std::string& message)>;

    explicit Job(std::function<T()> work) : _work(std::move(work)) {}

    /// Answers on the main thread, unless the owner has ended by then; the work is done either way.
    /// An error without a handler is logged.
    Subscription Subscribe(Owner owner, OnValue onValue, OnError onError = {}, Place place = Place::current()) const {
        auto onOutcome = [onValue = std::move(onValue), onError = std::move(onError), place](Outcome& outcome) {
            if (outcome.value) {
                if (onValue) onValue(std::move(*outcome.value));
            } else if (onError) {
                onError(outcome.error);
            } else {
                Log::Exception(outcome.error, place);
            }
        };
        Callback<Outcome&> answer(owner, std::move(onOutcome), place);
        const Subscription handle = answer.Handle();
        Worker& worker = Use<Worker>();
        worker.Post([&worker, work = _work, answer = std::move(answer)]() mutable {
            // Moved along, so that the handlers are released on the main thread.
            worker.PostToMain([answer = std::move(answer), outcome = Attempt(work)]() mutable { answer(outcome); });
        });
        return handle;
    }

    /// For when only the work matters; an error is logged.
    void Run(Place place = Place::current()) const {
        Use<Worker>().Post([work = _work, place] { Guarded(place, work); });
    }

    /// Blocks until the value is there, and throws what the work threw. Inside another job it runs inline.
    T Wait() const {
        std::optional<T> value;
        Use<Worker>().RunAndWait([&] { value.emplace(_work()); });
        return std::move(*value);
    }

    /// A job that also runs `transform` on this one's value, still on the worker.
    template <class Transform>
    auto Map(Transform transform) const {
        return Job<std::invoke_result_t<Transform, T>>([work = _work, transform] { return transform(work()); });
    }

private:
    struct Outcome {
        std::optional<T> value;
        std::string error;
    };

    static Outcome Attempt(const std::function<T()>& work) {
        try {
            return {work(), {}};
        } catch (const std::exception& error) {
            return {std::nullopt, error.what()};
        }
    }

    std::function<T()> _work;
};

} // namespace Platform
