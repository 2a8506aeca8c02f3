/*
 * Supplies the two halves of a rival: a builder for the bike with its physics, and a template for
 * the manager that creates riders. RivalBuilder reads the acceleration curve up front and gives it
 * to the EnemyController of each bike it builds. RivalManagerTemplate keeps a copy of a road's
 * rival figures and turns them into the manager's limits when the template is built.
 */
#include "scenes/race/RivalTemplates.h"

#include "art/bike/BikeModel.h"
#include "art/rider/RiderAnimations.h"
#include "art/rider/RiderModel.h"
#include "art/world/RoadShape.h"
#include "platform/core/Interpolator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/storage/Resources.h"
#include "race/Tag.h"
#include "race/bike/BikeAnimationController.h"
#include "race/course/EnemyController.h"
#include "race/course/EnemyManager.h"

#include <nlohmann/json.hpp>

namespace Tessaro::Scenes {

namespace {

/// Light, so that a knock-down throws the rival and hardly slows the player.
constexpr float RivalMass = 1;
// With the rounded ends the capsule is 1.6 long (z from -0.8 to 0.8) and spans heights 0.2 to 1.
// The overtaking line starts at z 1.5, so it lies clear of the body.
constexpr CapsuleShape Body{.from = {0, 0.6f, -0.4f}, .to = {0, 0.6f, 0.4f}, .radius = 0.4f};
/// Reaches both walls from any lane, just ahead of the front wheel: whoever meets it has got past.
constexpr BoxShape OvertakingLine{.size = {4 * Art::RoadShape::HalfWidth, 2, 0.2f}, .center = {0, 1, 1.6f}};

void BuildRival(Node& root, const Curve& acceleration) {
    const Art::BikeParts parts = Art::BuildRivalBike(root);
    root.Add<Interpolator>();

    RigidBody& body = root.Add<RigidBody>();
    body.Mass = RivalMass;
    body.LockRotation = true;
    body.LockHeight = true;
    root.Add<Collider>(Body, Constants::Layer::Rival);

    // The trigger gets a child node of its own because tag and layer differ from the body's: a
    // contact with it can be told from a collision with the bike.
    Node& pass = root.AddChild("Triggers").AddChild("Pass");
    pass.SetTag(Constants::Tag::Pass);
    pass.Add<Collider>(OvertakingLine, Constants::Layer::Marker, ColliderKind::Trigger);

    EnemyController& enemy = root.Add<EnemyController>();
    enemy.HandleType = parts.handleType;
    enemy.StemTransform = parts.stem;
    enemy.AccelerationCurve = acceleration;
}

} // namespace

Builder RivalBuilder() {
    return [acceleration = Curve::FromJson(Use<Resources>().ReadJson("world/items.json").at("rivalAcceleration"))](
               Node& root) { BuildRival(root, acceleration); };
}

// The figures are captured by value, so the caller's JSON may go away before the template is
// built. A missing key throws at building, not here. With a "most" of 4 the limit becomes 3: at 3
// alive one more may come, at 4 none.
Template RivalManagerTemplate(const Json& figures) {
    return {"EnemyManager", [figures, riders = Art::RivalRiderTemplates()](Node& root) {
                EnemyManager& manager = root.Add<EnemyManager>();
                manager.SpawnRatio = figures.at("chance");
                manager.MaxSpeedMinValue = figures.at("speed").at(0);
                manager.MaxSpeedMaxValue = figures.at("speed").at(1);
                // The manager adds riders for as long as no more than this many are alive.
                manager.MaxEnemyCount = Curve::Constant(figures.at("most").get<float>() - 1);
                manager.EnemyCountAtOneTime = Curve::Constant(figures.at("abreast"));

                // The controller is shared through the manager and has to be set up here, since a
                // plain Add leaves it without the bike's animation data.
                manager.AnimationController = root.Add<BikeAnimationController>();
                Art::SetUpBikeAnimation(*manager.AnimationController);
                manager.IKHandlePositionPrefabs = Art::HandTargetTemplates();
                manager.EnemyCharacterPrefabs = riders;
            }};
}

} // namespace Tessaro::Scenes
