/*
 * Spawns a bike, its rider and a helmet from the player's stored choices and connects them to the
 * scene's controllers. The parts nest: the rider goes under the bike's model group and the helmet
 * under the rider's head, so each parent must be in place before its child. The camera controller
 * has to be set, as it is used without a check.
 */
#include "race/bike/BikeAssembly.h"

#include "foundation/assets/AssetManager.h"
#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BodyRig.h"
#include "platform/core/SceneTree.h"
#include "platform/physics/RigidBody.h"
#include "race/bike/BikeCameraController.h"
#include "race/bike/BikeConstants.h"
#include "race/bike/BikeController.h"
#include "race/bike/ControlHub.h"

namespace Tessaro {

namespace {

Node& Spawn(GameAssetType type, const std::string& id) {
    return AssetManager::Instance()->GetGamePrefab(type, id, false);
}

void AddRider(BikeController& bike) {
    Node& rider = Spawn(GameAssetType::Characters, TessaroPref::GetCharacterId());
    rider.SetParent(bike.ModelGroup.Get());
    bike.CharacterAnimator = rider.Require<Animator>();
    bike.BodyIK = rider.Require<BodyRig>();

    Node& helmet = Spawn(GameAssetType::Helmets, TessaroPref::GetCurrentHelmet());
    helmet.SetParent(bike.BodyIK->Head.Get());
    // Clears any offset from the prefab, so the helmet sits exactly at the head node.
    helmet.SetLocalPosition(Vec3(0));
}

} // namespace

BikeController& BikeAssembly::Assemble(const std::string& bikeId) const {
    Node& root = Spawn(GameAssetType::Bikes, bikeId);
    auto& bike = root.Require<BikeController>();
    bike.BikeAnimator = root.GetInTree<Animator>();
    bike.ModelGroup = root.Find(BikeConstants::MODEL_GROUP);
    AddRider(bike);

    bike.MyRigidBody().Drag = 0;
    cameraController->SetCharacter(root, bike.MyRigidBody());

    bike.ControlHub = controlHub ? controlHub : Use<SceneTree>().FindComponent<ControlHub>();
    bike.EffectController = effectController;
    bike.AnimationController = animationController;
    // at() throws when the scene has no template for this handle type, so the list must cover the
    // handle type of each bike it can build.
    bike.IKHandlePositionTemplate = handTargetTemplates.at(static_cast<size_t>(bike.HandleType));
    bike.AudioPlayer = BikeAudioPlayer::Instance();
    return bike;
}

} // namespace Tessaro
