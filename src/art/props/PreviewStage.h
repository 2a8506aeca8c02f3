#pragma once

#include "platform/core/Object.h"
#include "platform/render/Material.h"

#include <array>

namespace Platform {
class MeshRenderer;
class Node;
} // namespace Platform

namespace Tessaro::Art {

using namespace Platform;

enum class PreviewRoom { Workshop, Boutique };

struct PreviewStageParts {
    /// A bike turned 45 degrees on it is seen from its right, a little from the front.
    Ref<Node> stand;
    Ref<MeshRenderer> room;
    /// The room's, with the light off and on.
    std::array<Material, 2> roomMaterials;
    /// The glow behind the bike, and the pool of light around the turntable.
    Ref<Node> backLight;
    Ref<Node> floorLight;
};

/// A room with a turntable and a camera that covers the screen. The bike is framed 200 canvas units above the middle.
PreviewStageParts BuildPreviewStage(Node& root, PreviewRoom room);

} // namespace Tessaro::Art
