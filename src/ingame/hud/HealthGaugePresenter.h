#pragma once

#include "foundation/Prelude.h"
#include "platform/math/Curve.h"

namespace Platform {
class Graphic;
}

namespace Tessaro {

/// Shortens a slanted bar by pulling the two right corners of the graphic on or below its node. Its rectangle has a
/// fixed size.
class HealthGaugePresenter : public Component {
public:
    // Set by the scene.
    /// How far the ends of the bottom edge lie from the rectangle's corners.
    float bottomLeftLimit = 0;
    float bottomRightLimit = 0;
    /// Where the end marker lies between the bottom corner (0) and the top corner (1), by the slant of the bar's end.
    Curve _centerPosition;

    /// The x of the bar's end from its middle, and the z angle of that end in degrees.
    float Position = 0;
    float Angle = 0;

    float Width() const { return _deltaSize.x; }
    /// 0..1.
    void SetHealth(float health);

private:
    void OnCreate() override;

    Ref<Graphic> _warp;
    Vec2 _deltaSize{0};
    float _bottomLimitWidth = 0;
};

} // namespace Tessaro
