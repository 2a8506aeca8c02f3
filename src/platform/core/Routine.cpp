/*
 * Drives coroutines across frames: starting one runs it to its first wait, and later passes resume
 * those whose wait is over. Each wait stores the suspended coroutine and the clock readings in an
 * entry that nested routines share with the outermost one. A pass therefore resumes the innermost
 * routine directly, and control climbs back through the callers as each finishes.
 */
#include "platform/core/Routine.h"

#include "platform/core/Log.h"

namespace Platform {

struct RunningRoutine : Link {
    RunningRoutine(Routine outermost, Place place) : outermost(std::move(outermost)), place(place) {
        // The parameter of the same name has been moved from and holds a null handle, so only the
        // member will do.
        this->outermost._handle.promise().running = this;
        resumeAt = this->outermost._handle;
    }

    bool IsDue(const Clock& clock) const {
        if (wait.kind == Wait::Kind::Step) return clock.InStep() && clock.Step() > sinceStep;
        // A wait begun in frame 10 is due in frame 11 at the earliest, even one of zero seconds.
        if (clock.InStep() || clock.Frame() == sinceFrame) return false;
        switch (wait.kind) {
        case Wait::Kind::GameTime: return clock.HasReached(sinceTime + wait.seconds, TimeBase::Game);
        case Wait::Kind::RealTime: return clock.HasReached(sinceTime + wait.seconds, TimeBase::Real);
        case Wait::Kind::Condition: return wait.condition();
        default: return true;
        }
    }

    /// Goes on when `due()` says so. An exception, from the routine or from its condition, ends it.
    template <class Due>
    void ResumeIf(Due due) {
        try {
            if (!IsLive() || !due()) return;
            resumeAt.resume();
            if (!outermost._handle.done()) return;
            // The promise caught what the routine threw; this rethrows it so that the handler
            // below logs it.
            outermost.await_resume();
        } catch (const std::exception& error) {
            Log::Exception(error.what(), place);
        }
        Cut();
    }

    Routine outermost;
    Place place;
    std::coroutine_handle<> resumeAt;
    Wait wait;
    std::uint64_t sinceFrame = 0;
    std::uint64_t sinceStep = 0;
    double sinceTime = 0;
};

void Routine::promise_type::Suspend(std::coroutine_handle<> at, Wait& wait) const {
    const Clock& clock = Use<Clock>();
    running->resumeAt = at;
    running->sinceFrame = clock.Frame();
    running->sinceStep = clock.Step();
    // Has to be the time base that IsDue compares with.
    running->sinceTime = clock.Now(wait.kind == Wait::Kind::RealTime ? TimeBase::Real : TimeBase::Game);
    running->wait = std::move(wait);
}

Subscription Routines::Start(Owner owner, Routine routine, Place place) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), place);
    const Subscription handle = owner.Adopt(running);
    _running.push_back(running);
    running->ResumeIf([] { return true; });
    return handle;
}

void Routines::ResumeDue() {
    const Clock& clock = Use<Clock>();
    // By index: a routine may start others.
    for (std::size_t i = 0; i < _running.size(); ++i) {
        // Starting a routine may reallocate the list, but the entry itself stays where it is.
        RunningRoutine& routine = *_running[i];
        routine.ResumeIf([&] { return routine.IsDue(clock); });
    }
    // Erased only after the walk, so that no index shifts during it.
    std::erase_if(_running, [](const auto& routine) { return !routine->IsLive(); });
}

} // namespace Platform
