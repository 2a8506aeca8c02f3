// The look of the roads. WorldArt holds the three themes' styles, the catalogue of blocks, and the meshes that blocks
// of one shape share. Scenery is cut when a camera first comes near it, and only what was seen last is kept, so a
// course costs nothing to load, a long one takes no more memory than a short one, and a race that nobody watches never
// builds any.
#pragma once

#include "art/world/BlockCatalogue.h"
#include "art/world/Scenery.h"
#include "platform/core/System.h"
#include "platform/render/Material.h"

#include <list>
#include <map>

namespace Tessaro::Art {

class WorldArt : public System {
public:
    struct Surfaces {
        MeshPtr driveway;
        MeshPtr walkway;
    };

    /// The layers of a Street; an empty one is null.
    struct SceneryMeshes {
        MeshPtr solid;
        MeshPtr overhead;
        MeshPtr wash;
    };

    /// Needs the Resources.
    WorldArt();

    const ThemeStyle& Style(MapConstants::THEME theme) const { return _styles.at(IndexOf(theme)); }
    const std::vector<BlockKind>& Blocks() const { return _blocks; }
    /// Throws when there is none.
    const BlockKind& Block(std::string_view name) const;

    Material DrivewayMaterial(MapConstants::THEME theme) const { return {.tint = Style(theme).road}; }
    Material WalkwayMaterial(MapConstants::THEME theme) const { return {.tint = Style(theme).pavement}; }
    const Surfaces& SurfacesOf(RoadShape road);
    SceneryMeshes SceneryOf(const SceneryPlan& plan);

private:
    std::vector<ThemeStyle> _styles;
    std::vector<BlockKind> _blocks;
    std::map<RoadShape, Surfaces> _surfaces;
    /// The most recently seen first.
    std::list<std::pair<SceneryPlan, SceneryMeshes>> _scenery;
};

} // namespace Tessaro::Art
