// A rider's skin, bound to the bones of Skeleton.h as they stand at rest.
#pragma once

#include "art/mesh/Figure.h"
#include "art/rider/RiderDesign.h"

namespace Tessaro::Art {

/// Skin shines a little by itself, which keeps it warm where the shade would turn it grey.
inline constexpr float SkinGlow = 0.35f;

Figure BodyShape(const RiderDesign& design, Detail detail);
Figure HeadShape(const RiderDesign& design, Detail detail);

} // namespace Tessaro::Art
