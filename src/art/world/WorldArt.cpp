/*
 * Reads the catalogue and the styles once, then makes meshes on request and keeps them in two
 * caches. Surfaces are kept for good, because themes share them and differ only in tint. Scenery
 * is kept in a list ordered by last use, which drops its oldest entry when it grows past its
 * limit.
 */
#include "art/world/WorldArt.h"

#include "art/world/Roadway.h"
#include "platform/storage/Resources.h"

#include <nlohmann/json.hpp>

namespace Tessaro::Art {

namespace {

/// Blocks; well above the number that one camera has in reach.
constexpr std::size_t MostSceneryKept = 32;

// Takes the shape's contents, so the caller must not use it afterwards.
MeshPtr MeshOrNothing(Shape& shape) {
    if (shape.indices.empty()) return nullptr;
    shape.vertices.shrink_to_fit();
    return Mesh::Create(std::move(shape));
}

} // namespace

WorldArt::WorldArt() : _blocks(ReadBlockCatalogue(Use<Resources>().ReadJson("world/blocks.json"))) {
    // Style looks themes up by index, so the file must list them in the order that IndexOf numbers
    // them.
    for (const Json& theme : Use<Resources>().ReadJson("world/themes.json")) {
        _styles.push_back(ThemeStyle::FromJson(theme));
    }
}

const BlockKind& WorldArt::Block(std::string_view name) const {
    const auto kind = std::ranges::find(_blocks, name, &BlockKind::name);
    if (kind == _blocks.end()) throw std::out_of_range("There is no road block " + std::string(name));
    return *kind;
}

const WorldArt::Surfaces& WorldArt::SurfacesOf(RoadShape road) {
    Surfaces& surfaces = _surfaces[road];
    // A null driveway marks an entry that operator[] has just added. References handed out earlier
    // stay valid, as a map does not move its elements.
    if (!surfaces.driveway) surfaces = {DrivewayShape(road).ToMesh(), WalkwayShape(road).ToMesh()};
    return surfaces;
}

WorldArt::SceneryMeshes WorldArt::SceneryOf(const SceneryPlan& plan) {
    const auto known = std::ranges::find_if(_scenery, [&](const auto& entry) { return entry.first == plan; });
    if (known != _scenery.end()) {
        // Relinks the entry at the front without copying it, so both branches leave the wanted
        // plan first.
        _scenery.splice(_scenery.begin(), _scenery, known);
    } else {
        Street street = Dress(plan, Style(plan.theme));
        _scenery.push_front(
            {plan, {MeshOrNothing(street.solid), MeshOrNothing(street.overhead), MeshOrNothing(street.wash)}});
        if (_scenery.size() > MostSceneryKept) _scenery.pop_back();
    }
    // Returned as a copy, since a reference would dangle once the entry is dropped.
    return _scenery.front().second;
}

} // namespace Tessaro::Art
