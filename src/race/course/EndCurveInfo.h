#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// Sits on the trigger at the end of a curve.
class EndCurveInfo : public Component {
public:
    /// In metres.
    float CurveLength = 0;
};

} // namespace Tessaro
