/*
 * Swaps the materials of a tagged building for the hidden one when its collider enters the
 * trigger, and puts them back when it leaves. _backupMaterials links the two steps, with one entry
 * per building collider inside.
 */
#include "race/course/BuildingChecker.h"

#include "foundation/CDebug.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "race/Tag.h"

#include <utility>

namespace Tessaro {

void BuildingChecker::OnActivate() {
    Collider& volume = GetNode().Require<Collider>();
    volume.Entered.Subscribe(WhileActive(), [this](Collider& other) { Hide(other); });
    volume.Left.Subscribe(WhileActive(), [this](Collider& other) { Restore(other); });
}

void BuildingChecker::Hide(Collider& building) {
    // A building that is destroyed inside the trigger never leaves it.
    std::erase_if(_backupMaterials, [](const Backup& backup) { return !backup.building; });
    // A second entry for a stored building must be ignored, or the hidden material would be saved
    // as its original.
    if (building.GetNode().Tag() != Constants::Tag::Building || FindBackup(building) != _backupMaterials.end()) return;

    Backup& backup = _backupMaterials.emplace_back(Backup{building, {}});
    for (MeshRenderer* renderer : building.GetNode().GetAllInTree<MeshRenderer>()) {
        backup.materials.emplace_back(renderer, std::exchange(renderer->material, HiddenBuildingMaterial));
    }
}

void BuildingChecker::Restore(Collider& building) {
    const auto backup = FindBackup(building);
    if (backup == _backupMaterials.end()) return;

    for (MeshRenderer* renderer : building.GetNode().GetAllInTree<MeshRenderer>()) {
        // A renderer that joined the building after Hide has no saved material, so it is logged
        // and keeps its present one.
        const auto saved =
            std::ranges::find(backup->materials, renderer, [](const auto& entry) { return entry.first.Get(); });
        if (saved == backup->materials.end()) {
            CDebug::LogError("Restore Material Error : " + building.GetNode().Name());
        } else {
            renderer->material = saved->second;
        }
    }
    // The entry goes last, because saved points into it.
    _backupMaterials.erase(backup);
}

std::vector<BuildingChecker::Backup>::iterator BuildingChecker::FindBackup(Collider& building) {
    return std::ranges::find(_backupMaterials, Ref<Collider>(building), &Backup::building);
}

} // namespace Tessaro
