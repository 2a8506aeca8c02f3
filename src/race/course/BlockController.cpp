/*
 * Gives a road block its themed surfaces and building, and takes them off again. SetRoadMaterial
 * shows the surfaces, SpawnBuildings replaces the block's one building and returns its index for
 * the next block to avoid, and Reset undoes both. Spawned objects become children of the block's
 * node.
 */
#include "race/course/BlockController.h"

#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"

namespace Tessaro {

namespace {

void ShowSurface(const Ref<Node>& surface, const Material& material) {
    if (!surface) return;
    surface->Require<MeshRenderer>().material = material;
    surface->SetActive(true);
}

int DrawIndex(int count, std::optional<int> unlike) {
    // An index from a longer list rules nothing out here, and a single building leaves no choice.
    if (!unlike || *unlike >= count || count == 1) return Use<Random>().Range(0, count);
    // An offset from 1 to count - 1 cannot lead back to the start: with count 4 and unlike 2, the
    // offsets 1, 2 and 3 give 3, 0 and 1.
    return (*unlike + Use<Random>().Range(1, count)) % count;
}

} // namespace

void BlockController::SetRoadMaterial(MapConstants::THEME theme) {
    if (ThemeInfos.empty()) return;
    const ThemeInfo& look = ThemeInfos.at(IndexOf(theme));
    ShowSurface(DriveWay, look.driveway);
    ShowSurface(WalkWay, look.walkway);
}

std::optional<int> BlockController::SpawnBuildings(MapConstants::THEME theme, std::optional<int> unlike) {
    if (ThemeInfos.empty()) return std::nullopt;
    const std::vector<Template>& buildings = ThemeInfos.at(IndexOf(theme)).buildings;
    // Returning here leaves a building that already stands in place.
    if (buildings.empty()) return std::nullopt;

    DespawnBuildings();
    const int index = DrawIndex(static_cast<int>(buildings.size()), unlike);
    _spawnedBuildings = SpawnObject(buildings[index]);
    return index;
}

void BlockController::DespawnBuildings() {
    if (_spawnedBuildings) _spawnedBuildings->Destroy();
    _spawnedBuildings = nullptr;
}

Node& BlockController::SpawnObject(const Template& source) {
    return Instantiate(source, &GetNode());
}

Node& BlockController::SpawnObject(const Template& source, const Node& pos) {
    return SpawnObject(source, pos.Position(), pos.Rotation());
}

Node& BlockController::SpawnObject(const Template& source, Vec3 position, Quat rotation) {
    return Instantiate(source, Pose{position, rotation}, &GetNode());
}

void BlockController::EnableColliders(bool enable) {
    if (Colliders) Colliders->SetActive(enable);
    if (!DistanceCheckers) return;
    DistanceCheckers->SetActive(enable);
    // Activating the parent does not bring back triggers that switched themselves off, so their
    // own flags are set too.
    for (Node* checker : DistanceCheckers->Children()) {
        checker->SetActive(enable);
    }
}

void BlockController::Reset() {
    DespawnBuildings();
    if (DriveWay) DriveWay->SetActive(false);
    if (WalkWay) WalkWay->SetActive(false);
}

void BlockController::ReplaceThemeInfo(MapConstants::THEME theme, Material driveway, Material walkway,
                                       std::vector<Template> buildings) {
    // The theme needs an entry already, since at throws rather than growing the list.
    ThemeInfos.at(IndexOf(theme)) = {std::move(driveway), std::move(walkway), std::move(buildings)};
}

void BlockController::SetWayMaterial(MapConstants::THEME theme, Material driveMat, Material walkMat) {
    ThemeInfo& look = ThemeInfos.at(IndexOf(theme));
    look.driveway = std::move(driveMat);
    look.walkway = std::move(walkMat);
}

} // namespace Tessaro
