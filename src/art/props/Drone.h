#pragma once

#include "platform/render/Sprite.h"

namespace Platform {
class Node;
}

namespace Tessaro::Art {

using namespace Platform;

/// A hovering four-rotor drone, 2 m wide and facing -z, with a box swinging under it.
void BuildDrone(Node& root);

/// Films a drone of its own under `parent`, which may be part of a canvas, and gives the moving picture: a square of
/// 240 canvas units on a clear ground.
Sprite AddLiveDrone(Node& parent);

} // namespace Tessaro::Art
