#pragma once

#include "platform/core/Clock.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Platform {

/// What a routine waits for; made by the functions below. Every wait lasts at least until the next frame or step.
class Wait {
public:
    enum class Kind { Frame, Step, GameTime, RealTime, Condition };

    explicit Wait(Kind kind = Kind::Frame, double seconds = 0, std::function<bool()> condition = {})
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        handle.promise().Suspend(handle, *this);
    }
    void await_resume() const {}

    Kind kind;
    double seconds;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}

/// Resumes inside the next fixed step, after the components' step code.
inline Wait NextStep() {
    return Wait(Wait::Kind::Step);
}

inline Wait Seconds(double seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}

inline Wait RealSeconds(double seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}

/// Checked once a frame; goes straight on when it holds already.
inline Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

struct RunningRoutine;

/// A coroutine that runs over several frames: `co_await` a Wait or another Routine. It does nothing until it is run
/// (Component::Run) or awaited. Write it as a function that takes its arguments by value, never as a capturing lambda:
/// the captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
        void Suspend(std::coroutine_handle<> at, Wait& wait) const;

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        _handle.promise().running = caller.promise().running;
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {
        if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

private:
    friend struct RunningRoutine;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Resumes the routines whose wait is over, in the order they were started.
class Routines : public System {
public:
    /// Runs the routine up to its first wait.
    Subscription Start(Owner owner, Routine routine, Place place = Place::current());

    void OnSimulate() override { ResumeDue(); }
    void OnAdvance() override { ResumeDue(); }
    void OnShutdown() override { _running.clear(); }

private:
    void ResumeDue();

    std::vector<std::shared_ptr<RunningRoutine>> _running;
};

} // namespace Platform
