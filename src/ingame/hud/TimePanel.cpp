/*
 * Slides and unfolds a panel with two tweens that share one group, so a new move replaces both.
 */
#include "ingame/hud/TimePanel.h"

#include "platform/tween/Tween.h"
#include "platform/ui/UiRect.h"

#include <utility>

namespace Tessaro {

namespace {

void Unfold(UiRect& area, float share) {
    area.GetNode().SetLocalScale({1, share, 1});
}

} // namespace

void TimePanel::CloseAtOnce(UiRect& area) {
    _tweens.Clear();
    _isOpen = false;
    area.SetX(_closedX);
    Unfold(area, 0);
}

void TimePanel::Move(UiRect& area, bool open) {
    // A repeated request leaves the running tweens alone, so Open may be called again while the
    // panel is opening.
    if (std::exchange(_isOpen, open) == open) return;
    _tweens.Clear();
    const Ref<UiRect> panel = area;
    const auto slide = [panel](float x) { panel->SetX(std::round(x)); };
    const auto unfold = [panel](float share) { Unfold(*panel, share); };
    // Starting from the current offset lets a move reverse halfway without a jump.
    TweenValue(_tweens, area.Offset().x, open ? 0 : _closedX, _slideSeconds, slide).Moving(area.GetNode());
    TweenValue(_tweens, area.GetNode().LocalScale().y, open ? 1.0f : 0.0f, _foldSeconds, unfold).Moving(area.GetNode());
}

} // namespace Tessaro
