#pragma once

#include "foundation/Prelude.h"

namespace Platform {
class Graphic;
}

namespace Tessaro::Ui::Splash {

/// One day's cell of the attendance calendar.
class AttendanceComponent : public Component {
public:
    // Set by the scene.
    Ref<Graphic> MainImage;
    Ref<Graphic> days;
    Ref<Graphic> count;
    Ref<Graphic> BoxImage;
    /// The tick; hidden at first.
    Ref<Node> CheckedImage;
    /// Today's highlight; hidden at first, and may be empty.
    Ref<Node> effect;

    /// Dims the cell and ticks it.
    void SetPassed() const;
    /// Lights the cell, and a moment later makes it a passed one.
    void SetToday();
};

} // namespace Tessaro::Ui::Splash
