#include "scenes/race/BikeBody.h"

#include "platform/core/Interpolator.h"
#include "platform/physics/Collider.h"
#include "race/Tag.h"
#include "race/bike/BikeConstants.h"

namespace Tessaro::Scenes {

using namespace Platform;

namespace {

/// Far heavier than a rival, so that a knock-down hardly slows the player.
constexpr float Mass = 80;

// Shorter than the model at the back, so that the tail does not strike a wall again as the bike turns away from it.
constexpr CapsuleShape Frame{.from = {0, 0.6f, -0.05f}, .to = {0, 0.6f, 0.25f}, .radius = 0.36f};
constexpr SphereShape FrontWheel{.radius = 0.25f, .center = {0, 0.5f, 0.55f}};

void AddPart(Node& root, const char* name, Shape shape) {
    Node& part = root.AddChild(name);
    part.SetTag(Constants::Tag::Player);
    part.Add<Collider>(std::move(shape), Constants::Layer::Player);
}

} // namespace

RigidBody& AddBikeBody(Node& root) {
    root.SetTag(Constants::Tag::Player);
    root.Add<Interpolator>();
    RigidBody& body = root.Add<RigidBody>();
    body.Mass = Mass;
    body.LockRotation = true;
    body.LockHeight = true;
    AddPart(root, BikeConstants::FRAME_COLLIDER, Frame);
    AddPart(root, BikeConstants::FRONT_COLLIDER, FrontWheel);
    return body;
}

} // namespace Tessaro::Scenes
