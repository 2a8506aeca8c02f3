#pragma once

#include "platform/core/System.h"
#include "platform/math/Rect.h"

namespace Platform {

/// The surface that the game is shown on, in pixels from its bottom left corner.
class Screen : public System {
public:
    explicit Screen(int width = 750, int height = 1334) { Resize(width, height); }

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    float Aspect() const { return Size().x / Size().y; }
    /// The part that no notch or rounded corner covers.
    Rect SafeArea() const { return {{_unsafe.left, _unsafe.bottom}, Size() - Vec2(_unsafe.right, _unsafe.top)}; }

    void Resize(int width, int height) {
        _width = std::max(width, 1);
        _height = std::max(height, 1);
    }
    void SetUnsafeEdges(Insets edges) { _unsafe = edges; }

private:
    int _width = 1;
    int _height = 1;
    Insets _unsafe;
};

} // namespace Platform
