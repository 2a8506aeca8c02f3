#pragma once

#include "platform/render/Sprite.h"

namespace Platform {
class Node;
}

namespace Tessaro::Art {

using namespace Platform;

/// A hovering four-rotor drone, 2 m wide and facing -z, with a box swinging under it.
void BuildDrone(Node& root);

/// Square pictures of it, 240 canvas units wide, whose rotors turn when they are shown one after the other.
std::vector<Sprite> DroneSprites();

} // namespace Tessaro::Art
