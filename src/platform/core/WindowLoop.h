#pragma once

namespace Platform {

class Engine;

/// Runs frames in real time, with the window's events as input, until the window is closed or the application quits.
/// In the background it wakes only a few times a second.
void RunWindowLoop(Engine& engine);

/// The seconds from frame to frame: a whole number of the screen's refreshes, so that every picture stays equally long,
/// at about the wanted rate or above it. A refresh rate of 0 is an unknown one.
double FramePeriod(int wantedRate, int refreshRate);

} // namespace Platform
