#pragma once

#include <functional>
#include <string>

namespace Tessaro {

/// Runs the game in a window on this machine's clock, sound card and data folder `folderName`, and returns the
/// program's exit code. `prepare` runs before the first frame. What keeps the game from starting is said in one line.
int RunWindowedGame(const std::string& title, const std::string& folderName, const std::function<void()>& prepare = {});

} // namespace Tessaro
