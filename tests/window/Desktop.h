// An X server without a monitor, with the game's window on it, a real pointer and a real keyboard. Places are pixels
// of that window, with y up.
#pragma once

#include "platform/math/Math.h"
#include "platform/render/Bitmap.h"
#include "support/TemporaryFolder.h"
#include "window/Process.h"

#include <functional>

namespace Testing {

/// Asks again and again until the condition holds, and gives up only after a time that no working program needs.
bool Eventually(const std::function<bool()>& condition);

class Desktop {
public:
    Desktop();

    /// Starts the game, always on the same data folder.
    Process StartGame();
    /// Waits for the game's window, and gives its size.
    glm::ivec2 AwaitWindow();

    /// What the window shows now.
    Platform::Bitmap Look() const;

    void Click(Platform::Vec2 point);
    void Hold(Platform::Vec2 point);
    void Release();
    void Type(const std::string& text);

private:
    Process Start(std::vector<std::string> words);
    /// Runs xdotool, and gives what it has printed.
    std::string Command(std::vector<std::string> words);

    TemporaryFolder _folder;
    Process _server;
    std::string _display;
    int _processes = 0;
    /// The window's top left corner on the screen, with y down.
    glm::ivec2 _corner{};
    glm::ivec2 _size{};
};

} // namespace Testing
