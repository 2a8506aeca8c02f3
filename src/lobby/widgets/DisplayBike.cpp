#include "lobby/widgets/DisplayBike.h"

#include "foundation/assets/AssetManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "race/bike/BikeController.h"

namespace Tessaro {

BikeController& AddDisplayBike(Node& parent, const std::string& bikeId) {
    Node& root = AssetManager::Instance()->GetGamePrefab(GameAssetType::Bikes, bikeId);
    root.SetParent(&parent);
    for (Collider* collider : root.GetAllInTree<Collider>())
        collider->SetEnabled(false);

    auto& bike = root.Require<BikeController>();
    bike.MyRigidBody().IsKinematic = true;
    bike.SetEnabled(false);
    return bike;
}

} // namespace Tessaro
