// A bike's nodes, below the root that the builder is given:
//
//     Models                 leans in a drift; the rider is put here too
//       Bike                 Animator, BikeRig, the meshes
//         Chassis
//           HeadTube/Stem/Handlebar/FrontWheel/Model
//           RearWheel/Model, Crank, LeftPedal, RightPedal
//
// The origin is on the ground between the wheels and +z is forward; the bike is 1.8 m long and 1 m high. A wheel's node
// sits at its axle and does not spin; its "Model" does.
#pragma once

#include "art/bike/BikeDesign.h"
#include "platform/core/Template.h"

namespace Tessaro::Art {

using namespace Platform;

/// What the behaviour of a bike needs to know of its model.
struct BikeParts {
    Ref<Node> models;
    /// A positive turn about its x steers left.
    Ref<Node> stem;
    Ref<Node> frontWheel;
    Ref<Node> rearWheel;
    Ref<Node> rearWheelModel;
    BikeHandleType handleType;
    float frontWheelSizeRatio;
    float rearWheelSizeRatio;
};

BikeParts BuildBikeModel(Node& root, const BikeDesign& design);
/// A road bike cut for the distance.
BikeParts BuildRivalBike(Node& root);

/// By BikeHandleType. Under a stem's first child, each has the children "LeftHand" and "RightHand" on the grips.
std::vector<Template> HandTargetTemplates();

} // namespace Tessaro::Art
