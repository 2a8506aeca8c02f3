#pragma once

#include "art/mesh/Figure.h"

namespace Tessaro::Art {

enum class HelmetStyle { Road, Skate, Teardrop, Cat, Crown, Horns, Shark, Propeller, Winged, Dragon };

/// Around the middle of the skull, facing +z.
Figure HelmetShape(HelmetStyle style, Color shell, Color accent);
/// A plain shell for riders who are seen from afar.
Shape DistantHelmetShape(Color shell, Color accent);

} // namespace Tessaro::Art
