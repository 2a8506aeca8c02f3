/*
 * Flickers the stage's light and background together in a timed routine, and leaves them lit when
 * the stage goes inactive.
 */
#include "lobby/cards/BikeShopCameraController.h"

#include "foundation/assets/AssetManager.h"
#include "platform/core/Routine.h"
#include "platform/render/MeshRenderer.h"

namespace Tessaro::Scripts::Model {
namespace {

constexpr int FlashSteps = 6;
constexpr double FlashStepSeconds = 0.1;

} // namespace

void BikeShopCameraController::ShowEffect() {
    StopRoutines();
    Run(Flash());
}

Routine BikeShopCameraController::Flash() {
    for (int step = 0; step < FlashSteps; ++step) {
        // Odd steps are lit, so the last of the six, step 5, switches the light on for good after
        // 0.5 seconds. An odd FlashSteps would end in the dark.
        Light(step % 2 == 1);
        co_await Seconds(FlashStepSeconds);
    }
}

void BikeShopCameraController::Light(bool on) const {
    _bgRenderer->material = _bgMaterials[on ? 1 : 0];
    _light->SetActive(on);
}

void BikeShopCameraController::OnDeactivate() {
    Light(true);
    if (AssetManager::InstanceExists()) AssetManager::Instance()->DisableShopBike(nullptr);
}

} // namespace Tessaro::Scripts::Model
