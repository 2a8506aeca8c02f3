#pragma once

#include "art/rider/RiderDesign.h"
#include "platform/core/Template.h"

#include <vector>

namespace Tessaro::Art {

using namespace Platform;

/// Gives `root` a rider's bones and skin, an Animator without a controller, and a BodyRig. Beside a bike (under its
/// "Models") the rider sits on it; anywhere else the rider stands on the root's origin, 1.8 m tall, facing +z.
void BuildRiderModel(Node& root, const RiderDesign& design);
/// From a helmet's entry in the helmets bundle. It fits at the origin of BodyRig::Head.
void BuildHelmetModel(Node& root, const Json& values);

/// Riders in other teams' kits, helmets on, cut for the distance.
std::vector<Template> RivalRiderTemplates();

} // namespace Tessaro::Art
