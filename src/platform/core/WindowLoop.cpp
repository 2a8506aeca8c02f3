#include "platform/core/WindowLoop.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Screen.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace Platform {

namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int BackgroundWakeMs = 250;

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

void RunWindowLoop(Engine& engine) {
    Application& application = Use<Application>();
    DisposableGroup whileRunning;
    application.UrlRequested.Subscribe(whileRunning, [](const std::string& url) { SDL_OpenURL(url.c_str()); });
    Use<Input>().TypingChanged.Subscribe(whileRunning, SetSdlTyping);
    SetSdlTyping(false);

    auto lastFrame = SteadyClock::now();
    auto nextFrame = lastFrame;
    while (!application.IsQuitRequested()) {
        const bool resting = application.InBackground.Value();
        if (resting) {
            SDL_WaitEventTimeout(nullptr, BackgroundWakeMs);
        } else {
            std::this_thread::sleep_until(nextFrame);
        }
        const bool needsRedraw = PumpEvents();
        FollowScreenSaverWish(application.KeepScreenAwake && !resting);

        const auto now = SteadyClock::now();
        const auto period =
            std::chrono::duration_cast<SteadyClock::duration>(Duration(1.0 / application.FramesPerSecond));
        nextFrame = std::max(nextFrame + period, now);
        engine.RunFrame(Duration(now - lastFrame).count(), !resting || needsRedraw ? Drawing::On : Drawing::Off);
        lastFrame = now;
    }
}

} // namespace Platform
