#pragma once

#include "foundation/Prelude.h"

namespace Platform {
class UiRect;
}

namespace Tessaro {

/// Moves a panel at the screen's edge that times a drift or a boost: it slides in to x = 0 while it unfolds.
class TimePanel {
public:
    TimePanel(float closedX, float slideSeconds, float foldSeconds)
        : _closedX(closedX), _slideSeconds(slideSeconds), _foldSeconds(foldSeconds) {}

    void Open(UiRect& area) { Move(area, true); }
    void Close(UiRect& area) { Move(area, false); }
    void CloseAtOnce(UiRect& area);

private:
    void Move(UiRect& area, bool open);

    float _closedX;
    float _slideSeconds;
    float _foldSeconds;
    bool _isOpen = false;
    DisposableGroup _tweens;
};

} // namespace Tessaro
