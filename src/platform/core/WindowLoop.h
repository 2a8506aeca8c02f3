#pragma once

namespace Platform {

class Engine;

/// Runs frames in real time, with the window's events as input, until the window is closed or the application quits.
/// In the background it wakes only a few times a second.
void RunWindowLoop(Engine& engine);

} // namespace Platform
