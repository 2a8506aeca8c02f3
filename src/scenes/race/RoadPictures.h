#pragma once

#include "platform/core/Json.h"
#include "platform/render/Sprite.h"

namespace Tessaro::Scenes {

/// A view into a road's longest curve, in that road's light; it is rendered when it is first drawn. The values:
/// "road", a map id; "size", `[width, height]` in canvas units; "plan", true to lay the road's outline over the view.
Platform::Sprite PaintRoadPicture(const Platform::Json& values);

} // namespace Tessaro::Scenes
