/*
 * Takes a bike prefab from the asset manager, new or from the shop pool, and switches off what
 * would make it move or collide.
 */
#include "lobby/widgets/DisplayBike.h"

#include "foundation/assets/AssetManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "race/bike/BikeController.h"

namespace Tessaro {

BikeController& AddDisplayBike(Node& parent, const std::string& bikeId, BikeSource source) {
    Node& root = AssetManager::Instance()->GetGamePrefab(GameAssetType::Bikes, bikeId, source == BikeSource::ShopPool);
    root.SetParent(&parent);
    for (Collider* collider : root.GetAllInTree<Collider>())
        collider->SetEnabled(false);

    auto& bike = root.Require<BikeController>();
    // Gravity and forces do not move a kinematic body, so the bike stays where its parent puts it.
    bike.MyRigidBody().IsKinematic = true;
    bike.SetEnabled(false);
    return bike;
}

} // namespace Tessaro
