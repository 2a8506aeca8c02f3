#pragma once

#include "platform/core/System.h"
#include "platform/math/RandomSource.h"

namespace Platform {

/// The game's chance. What only changes the picture keeps a RandomSource of its own, so that a run is the same whether
/// or not it is drawn.
class Random : public System, public RandomSource {
public:
    explicit Random(std::uint64_t seed) : RandomSource(seed) {}
};

} // namespace Platform
