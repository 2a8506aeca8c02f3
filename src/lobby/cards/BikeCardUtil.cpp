/*
 * Lends each card a pooled camera with a render target of its own, and stands bikes before it.
 * MakeCameraRenderTexture has to come first, because PlaceBike puts the bike under the first child
 * of that camera; DespawnCamera empties the child again and hands the camera back to the pool.
 */
#include "lobby/cards/BikeCardUtil.h"

#include "foundation/assets/AssetManager.h"
#include "lobby/widgets/DisplayBike.h"
#include "platform/core/Pool.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "race/bike/BikeController.h"

namespace Tessaro::Scripts::Utils {
namespace {

constexpr int PictureWidth = 374;
constexpr int PictureHeight = 274;
constexpr float FirstSpot = 1000;
constexpr float SpotDistance = 5;

Pool& CameraPool() {
    return Use<Pools>().Get("BikeCardCameraPool");
}

Node& HolderOf(const Node& camera) {
    return camera.Child(0);
}

} // namespace

Model::BikeCardModel& BikeCardUtil::MakeCameraRenderTexture(Model::BikeCardModel& card) {
    Node& camera = CameraPool().Spawn(Use<Templates>().Require(CameraTemplatePath), Pose{MakeCameraPosition()});
    card.RenderTexture = camera.Require<Camera>().target = Texture::Target(PictureWidth, PictureHeight);
    card.BikeCamera = camera;
    return card;
}

Vec3 BikeCardUtil::MakeCameraPosition() {
    // The counter only goes up, so the spots lie at x = 1000, 1005, 1010 and so on, and a camera
    // that is taken from the pool again also moves to a new one.
    return {FirstSpot + SpotDistance * static_cast<float>(_counter++), 0, 0};
}

Node& BikeCardUtil::PlaceBike(Node& camera, const std::string& bikeId) {
    const Material onCard = AssetManager::Instance()->GetMaterialOfBikeOnCard(bikeId);
    Node& holder = HolderOf(camera);
    holder.DestroyChildren();

    Node& bike = AddDisplayBike(holder, bikeId).GetNode();
    bike.SetLayerInTree(holder.Layer());
    // Spokes and chain have no outline, and would drown in the card's.
    for (MeshRenderer* renderer : bike.GetAllInTree<MeshRenderer>())
        if (renderer->material.outline > 0) renderer->material = onCard;
    return bike;
}

void BikeCardUtil::DespawnCamera(Ref<Node> camera) {
    if (!camera || camera->IsDestroyed()) return;
    HolderOf(*camera).DestroyChildren();
    CameraPool().Despawn(*camera);
    // This clears only the camera's side. The card's own RenderTexture is still set, and is for
    // the caller to clear.
    camera->Require<Camera>().target = nullptr;
}

} // namespace Tessaro::Scripts::Utils
