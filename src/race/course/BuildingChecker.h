#pragma once

#include "foundation/Prelude.h"
#include "platform/render/Material.h"

namespace Platform {
class Collider;
class MeshRenderer;
} // namespace Platform

namespace Tessaro {

/// Makes buildings see-through while they are inside the trigger on its node.
class BuildingChecker : public Component {
public:
    // Set by the template.
    Material HiddenBuildingMaterial;

protected:
    void OnActivate() override;

private:
    struct Backup {
        Ref<Collider> building;
        std::vector<std::pair<Ref<MeshRenderer>, Material>> materials;
    };

    void Hide(Collider& building);
    void Restore(Collider& building);
    std::vector<Backup>::iterator FindBackup(Collider& building);

    std::vector<Backup> _backupMaterials;
};

} // namespace Tessaro
