#pragma once

#include "platform/math/RandomSource.h"

namespace Tessaro::Art {

/// Chance for scenery, in which a seed always gives the same street. Its two ranges have names of their own because
/// scenery is full of whole numbers that stand for metres.
class Dice : public Platform::RandomSource {
public:
    using RandomSource::RandomSource;

    float Between(float low, float high) { return Range(low, high); }
    /// Both ends included.
    int Whole(int low, int high) { return Range(low, high + 1); }
};

} // namespace Tessaro::Art
