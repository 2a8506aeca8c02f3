#include "platform/core/WindowLoop.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Screen.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace Platform {

namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int BackgroundWakeMs = 250;
/// How far below the wanted rate the frames may fall to fit the screen's: 165 Hz gives 55 a second rather than 82.
constexpr double SlowestShareOfWanted = 0.9;

/// Unlike the steady clock, this one goes on while the machine sleeps.
double SecondsSinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return Duration(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)).count();
}

/// Of the screen that the window is on now; 0 when unknown.
int RefreshRate() {
    SDL_DisplayMode mode{};
    const int screen = SDL_GetWindowDisplayIndex(SDL_GL_GetCurrentWindow());
    return SDL_GetCurrentDisplayMode(screen, &mode) == 0 ? mode.refresh_rate : 0;
}

/// Passes the waiting events on, and says whether one of them calls for a new picture of a resting window.
bool PumpEvents() {
    bool needsRedraw = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Use<Application>().Quit();
        needsRedraw |= event.type == SDL_WINDOWEVENT;
        if (const auto input = TranslateSdlEvent(event, Use<Screen>().Size())) Use<Input>().Post(*input);
    }
    return needsRedraw;
}

void FollowScreenSaverWish(bool keepAwake) {
    if (keepAwake != static_cast<bool>(SDL_IsScreenSaverEnabled())) return;
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace

double FramePeriod(int wantedRate, int refreshRate) {
    const int refreshes = static_cast<int>(refreshRate / (wantedRate * SlowestShareOfWanted));
    return refreshes > 0 ? static_cast<double>(refreshes) / refreshRate : 1.0 / wantedRate;
}

void RunWindowLoop(Engine& engine) {
    Application& application = Use<Application>();
    DisposableGroup whileRunning;
    application.UrlRequested.Subscribe(whileRunning, [](const std::string& url) { SDL_OpenURL(url.c_str()); });
    Use<Input>().TypingChanged.Subscribe(whileRunning, SetSdlTyping);
    SetSdlTyping(false);

    double lastFrame = SecondsSinceBoot();
    auto nextFrame = SteadyClock::now();
    while (!application.IsQuitRequested()) {
        const bool resting = application.InBackground.Value();
        if (resting) SDL_WaitEventTimeout(nullptr, BackgroundWakeMs);
        std::this_thread::sleep_until(nextFrame);
        const bool needsRedraw = PumpEvents();
        FollowScreenSaverWish(application.KeepScreenAwake && !resting);

        const Duration period(FramePeriod(application.FramesPerSecond, RefreshRate()));
        nextFrame = std::max(nextFrame + std::chrono::duration_cast<SteadyClock::duration>(period), SteadyClock::now());
        const double now = SecondsSinceBoot();
        engine.RunFrame(now - lastFrame, !resting || needsRedraw ? Drawing::On : Drawing::Off);
        lastFrame = now;
    }
}

} // namespace Platform
