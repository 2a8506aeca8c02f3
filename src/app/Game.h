// Puts the game together: an engine with every system, the local server when no other is set, and the catalogue of
// scenes. The window's program, the workshop and the playtest driver differ only in the options they pass and in how
// they run frames.
#pragma once

#include "app/ConfiguredSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/render/Display.h"

#include <filesystem>

namespace Tessaro {

struct GameOptions {
    std::filesystem::path dataFolder;
    Platform::BuildSettings settings = ConfiguredSettings();
    Platform::DeviceInfo device;
    /// Of the game's chance and of the local server's.
    std::uint64_t seed = 1;
    /// Milliseconds since 1970 UTC; the local server calls it on threads of its own.
    std::function<std::int64_t()> wallClock;
    /// Opens the window, once the data folder is known to be free. Without it, drawing is offscreen at `screenSize`.
    std::function<std::unique_ptr<Platform::Display>()> openDisplay;
    glm::ivec2 screenSize{750, 1334};
    Platform::AudioOutput audio = Platform::AudioOutput::None;
};

class Game {
public:
    /// The splash scene opens with the first frame, unless another is loaded before. Throws when the game cannot
    /// start, with a text that is fit for the player.
    explicit Game(GameOptions options);

    Platform::Engine& GetEngine() { return _engine; }

private:
    void AddStorage(const GameOptions& options);
    void AddPresentation(const GameOptions& options);
    void AddNetwork(const GameOptions& options);
    void AddServices();

    Platform::Engine _engine;
};

} // namespace Tessaro
