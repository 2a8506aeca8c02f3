/*
 * Skews the bar's right end to match health, then derives the end marker's place and angle from
 * the same two corners. OnCreate must have measured the rectangle first.
 */
#include "ingame/hud/HealthGaugePresenter.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

namespace Tessaro {

void HealthGaugePresenter::SetHealth(float health) {
    if (!_warp) _warp = GetNode().GetInTree<Graphic>();
    const float top = -(1 - health) * Width();
    const float bottom = bottomRightLimit - (1 - health) * _bottomLimitWidth;

    CornerOffsets corners = _warp->Warp();
    corners.topRight.x = top;
    corners.bottomRight.x = bottom;
    _warp->SetWarp(corners);

    const float center = Clamp01(_centerPosition.Evaluate(std::abs(top - bottom) / Width()));
    Position = Width() / 2 + Lerp(bottom, top, center);
    Angle = SignedAngle({bottom - top, corners.bottomRight.y - _deltaSize.y, 0}, Up, -Forward);
}

void HealthGaugePresenter::OnCreate() {
    _deltaSize = UiRect::Of(GetNode()).extent;
    // The bottom corner's full travel: width 400 with limits 20 and -30 gives 350, so at zero
    // health it stops at -380, 20 short of the left corner.
    _bottomLimitWidth = _deltaSize.x - bottomLeftLimit + bottomRightLimit;
}

} // namespace Tessaro
