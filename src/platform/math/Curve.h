#pragma once

#include "platform/core/Json.h"

#include <initializer_list>
#include <vector>

namespace Platform {

/// A function given by keys. It clamps outside them, and is 0 without any.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// Smooth passes through the keys without corners and without overshooting them, and is level at both ends.
    enum class Shape { Linear, Smooth };

    Curve() = default;
    Curve(std::initializer_list<Key> keys, Shape shape = Shape::Linear) : Curve(std::vector(keys), shape) {}
    explicit Curve(std::vector<Key> keys, Shape shape = Shape::Linear);

    static Curve Constant(float value) { return Curve({Key{0, value}}); }
    /// From a number, from `[[time, value], ...]`, or from `{"smooth": [[time, value], ...]}`.
    static Curve FromJson(const Json& json);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
    Shape _shape = Shape::Linear;
};

} // namespace Platform
