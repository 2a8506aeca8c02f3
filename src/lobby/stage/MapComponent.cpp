/*
 * Decides whether a tap lands on a map tile's slanted face, and switches the tile's veils and
 * unlock effect.
 */
#include "lobby/stage/MapComponent.h"

#include "platform/ui/Placement.h"
#include "platform/ui/UiShape.h"

namespace Tessaro {

bool MapComponent::IsClicked(Vec2 position) const {
    if (!MapInterface->IsUnlocked()) return false;
    const Placement tile = Placement::Of(GetNode());
    const float slant = GetNode().Require<UiShape>().Style().slant;
    // Measured from the tile's centre, against a centre line that leans with the slant. A tile 200
    // wide and 100 high with slant 0.2 has a face 180 wide, so at y = 50 it is hit for x from -80
    // to 100.
    const Vec2 point = tile.ToLocal(position) - tile.area.Center();
    const float faceWidth = tile.area.Width() - std::abs(slant) * tile.area.Height();
    return tile.Contains(position) && std::abs(point.x - slant * point.y) <= faceWidth / 2;
}

void MapComponent::ShowUnlockEffect() const {
    UnLockEffect->SetActive(true);
}

void MapComponent::StopUnlockEffect() const {
    if (UnLockEffect) UnLockEffect->SetActive(false);
}

void MapComponent::Veil(bool half, bool hue) const {
    _50Off->SetEnabled(half);
    HueOff->SetEnabled(hue);
}

} // namespace Tessaro
