#pragma once

#include "foundation/Prelude.h"
#include "platform/render/Material.h"

#include <array>

namespace Platform {
class MeshRenderer;
}

namespace Tessaro::Scripts::Model {

/// The stage on which a bike list shows its selected bike. Going inactive, it takes the pool of those bikes with it.
class BikeShopCameraController : public Component {
public:
    // Set by the template.
    Ref<Node> BikeParent;
    Ref<Node> _light;
    Ref<MeshRenderer> _bgRenderer;
    /// Unlit and lit.
    std::array<Material, 2> _bgMaterials;

    /// Flickers the light, which ends up on.
    void ShowEffect();

private:
    void OnDeactivate() override;
    Routine Flash();
    void Light(bool on) const;
};

} // namespace Tessaro::Scripts::Model
