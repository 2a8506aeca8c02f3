#pragma once

#include "art/mesh/Shape.h"

namespace Tessaro::Art {

enum class Arch { Start, CheckPoint, Finish };

/// The arch over the road at z = 0, with its line on the road. It reads from both sides, and at night.
Shape ArchShape(Arch arch);

} // namespace Tessaro::Art
