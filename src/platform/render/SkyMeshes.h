#pragma once

#include "platform/render/Environment.h"
#include "platform/render/Mesh.h"

namespace Platform {

/// A sky as geometry at a distance of 1 from the eye. Vertex colours cost far less per pixel than a sky shader.
struct SkyMeshes {
    explicit SkyMeshes(const Sky& sky);

    Sky source;
    MeshPtr gradient;
    /// Stars, sun, clouds and skyline, blended over the gradient in that order.
    MeshPtr scenery;
};

} // namespace Platform
