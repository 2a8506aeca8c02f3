// Puts the world's meshes on nodes.
#pragma once

#include "art/world/Scenery.h"
#include "platform/render/MeshRenderer.h"

namespace Tessaro::Art {

/// Draws something tall that stands along a block. Fog alone would not hide its arrival, since a fogged building still
/// shows against the sky; so it fades in over the last metres before the end of the built road.
class DistantRenderer : public MeshRenderer {
public:
    /// `cut` is asked for the mesh whenever a camera is near `road`, and may answer with none. The mesh is not kept
    /// here, or every pooled block would hold on to its own.
    DistantRenderer(std::function<MeshPtr()> cut, RoadShape road, Material material = {});

    void Submit(DrawList& list) override;

private:
    float OpacityFrom(Vec3 eye) const;

    std::function<MeshPtr()> _cut;
    RoadShape _road;
};

/// The ground or the sea, which reaches the horizon wherever the camera is.
class Ground : public Drawable {
public:
    Color color;

    void Submit(DrawList& list) override;
};

struct RoadSurfaces {
    Node& driveway;
    Node& walkway;
};

/// Adds the children "Driveway" and "Walkway", in a theme's colours.
RoadSurfaces AddSurfaces(Node& block, RoadShape road, MapConstants::THEME theme);
/// Adds a block's scenery, and returns the child that shows what spans the road.
Node& AddScenery(Node& node, const SceneryPlan& plan);

/// A dressed road to look at, with no colliders: it starts at `root`'s origin heading +z, and has its own ground.
/// `firstDressing` picks among the theme's dressings, which then follow each other in turn.
void AddDressedRoad(Node& root, MapConstants::THEME theme, const std::vector<RoadShape>& blocks, int firstDressing = 0,
                    SceneryPlan::Kind kind = SceneryPlan::Kind::AllRound);
/// A stretch of a theme's road around `root`'s origin, for a showroom or a title: it runs along z, and bends away
/// into the fog both ways. It looks best from a camera that looks along +z, so turn `root` to suit the camera. Its
/// light is `Use<WorldArt>().Style(theme).light`.
void AddBackdrop(Node& root, MapConstants::THEME theme);

} // namespace Tessaro::Art
