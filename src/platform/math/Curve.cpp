/*
 * Evaluates a function from keys sorted by time, either along straight lines or along a cubic
 * through them. The constructor does the sorting that the binary search in Evaluate relies on.
 */
#include "platform/math/Curve.h"

#include "platform/math/Math.h"

#include <nlohmann/json.hpp>

namespace Platform {

Curve::Curve(std::vector<Key> keys, Shape shape) : _keys(std::move(keys)), _shape(shape) {
    // Keys with equal times keep their given order, so such a pair makes a jump: from that time
    // on, the later one counts.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::FromJson(const Json& json) {
    if (json.is_number()) return Constant(json.get<float>());
    std::vector<Key> keys;
    for (const Json& key : json.is_object() ? json.at("smooth") : json)
        keys.push_back({key.at(0).get<float>(), key.at(1).get<float>()});
    return Curve(std::move(keys), json.is_object() ? Shape::Smooth : Shape::Linear);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // `next` is the first key strictly after `time`, so below `from.time <= time < to.time` holds
    // and `span` cannot be zero.
    const std::size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
    if (next == 0) return _keys.front().value;
    if (next == _keys.size()) return _keys.back().value;

    const Key from = _keys[next - 1];
    const Key to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (_shape == Shape::Linear) return Lerp(from.value, to.value, t);
    // The tangent part of a cubic Hermite curve; it vanishes at both keys, and with level slopes
    // only the smoothstep below remains.
    const float slopes = (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t) * t * (1 - t) * span;
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + slopes;
}

// The harmonic mean of the two neighbouring slopes is what keeps a cubic from overshooting.
float Curve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == _keys.size()) return 0;
    const auto slope = [](Key a, Key b) { return a.time == b.time ? 0 : (b.value - a.value) / (b.time - a.time); };
    const float before = slope(_keys[index - 1], _keys[index]);
    const float after = slope(_keys[index], _keys[index + 1]);
    // Slopes of 1 and 3 give 1.5. Where the direction changes or one side is flat the slope is 0,
    // so a peak stays at its key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace Platform
