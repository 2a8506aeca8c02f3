/*
 * Runs the game as a desktop program: it fills in the options from the machine, builds the Game,
 * calls the caller's hook and hands the engine to the window loop. A standard exception from these
 * steps becomes a line on stderr and a failure code.
 */
#include "app/WindowedGame.h"

#include "app/Game.h"
#include "platform/core/WindowLoop.h"
#include "platform/storage/DataFolder.h"

#include <chrono>
#include <cstdio>
#include <random>

namespace Tessaro {

using namespace Platform;

namespace {

std::int64_t SystemTimeMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

int RunWindowedGame(const std::string& title, const std::string& folderName, const std::function<void()>& prepare) {
    try {
        Game game({
            .dataFolder = DataFolder::DefaultPath(folderName),
            .device = DeviceInfo::OfThisMachine(),
            .seed = std::random_device()(),
            .wallClock = SystemTimeMs,
            .openDisplay = [&] { return Display::OpenWindow(title); },
            .audio = AudioOutput::Device,
        });
        // The engine is complete here, so the hook may load another scene in place of the splash.
        if (prepare) prepare();
        RunWindowLoop(game.GetEngine());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Tessaro
