#pragma once

#include <cstdint>
#include <iterator>

namespace Platform {

/// A small generator (SplitMix64) that gives the same numbers for a seed on every machine. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Bits() {
        std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return mixed ^ mixed >> 31;
    }

    /// From 0 up to, but not including, 1.
    float Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to, but not including, `end`; `min` when that range is empty.
    int Range(int min, int end) {
        if (end <= min) return min;
        return static_cast<int>(min + static_cast<std::int64_t>(Bits() % (std::int64_t{end} - min)));
    }
    bool Chance(float probability) { return Value() < probability; }

    /// One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

private:
    std::uint64_t _state;
};

} // namespace Platform
