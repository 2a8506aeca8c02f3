#pragma once

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace Platform {
class MeshRenderer;
class Node;
} // namespace Platform

namespace Tessaro::Art {

using namespace Platform;

enum class BoxLook { Paper, Bronze, Silver, Gold, Rainbow };

/// By BoxLook. All boxes are one mesh, which these dress.
const std::vector<Material>& RewardBoxMaterials();

/// A gift box 1 m wide that stands on the origin. Its child "Lid" can be moved off it.
MeshRenderer& BuildRewardBox(Node& root, BoxLook look);

enum class BoxLid { On, Off };

/// A square picture, `size` canvas units wide.
Sprite RewardBoxSprite(BoxLook look, float size = 200, BoxLid lid = BoxLid::On);

} // namespace Tessaro::Art
