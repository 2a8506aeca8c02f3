/*
 * Runs a rewarded showing on real time: Load sets `_isLoaded` by timer, Show uses it up and opens
 * the film, and OnAdvance raises `Progress` to 1, where the reward is given. The film stays open
 * until Close.
 */
#include "platform/services/LocalVideoService.h"

#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/reactive/Timers.h"

#include <utility>

namespace Platform {

void LocalVideoService::Load(const VideoRequest&) {
    if (std::exchange(_isLoading, true)) return;
    const auto finish = [this] {
        _isLoading = false;
        _isLoaded = !Failing;
        _isLoaded ? Loaded.Emit() : FailedToLoad.Emit("There is no video to be had");
    };
    After(this, LoadSeconds, finish, TimeBase::Real);
}

void LocalVideoService::Show() {
    if (!IsLoaded() || _screen) return;
    _isLoaded = false;
    Progress.Set(0);
    _screen = Instantiate(Film);
    _screen->KeepAcrossScenes();
    Opened.Emit();
    Started.Emit();
}

void LocalVideoService::Close() {
    if (!_screen) return;
    // `_screen` is null before `Closed` goes out, so a handler that calls Close again does
    // nothing.
    std::exchange(_screen, nullptr)->Destroy();
    Closed.Emit();
}

// Here, before any screen of the game can take the key.
void LocalVideoService::OnInput() {
    if (_screen && Use<Input>().TakeBack()) Close();
}

void LocalVideoService::OnAdvance() {
    const bool isPaused = _options.pausesInBackground && Use<Application>().InBackground.Value();
    // Stopping at exactly 1 keeps the reward from being given twice. With 6 seconds in all, a step
    // of 0.6 adds 0.1.
    if (!_screen || isPaused || Progress.Value() == 1) return;

    Progress.Set(Clamp01(Progress.Value() + Use<Clock>().RealDelta() / VideoSeconds));
    if (Progress.Value() < 1) return;
    Rewarded.Emit();
    Completed.Emit();
}

} // namespace Platform
