#pragma once

#include "platform/math/Color.h"

#include <array>
#include <cstdint>

namespace Platform {

/// A colour as bitmaps and vertex buffers store it.
using Rgba8 = std::array<std::uint8_t, 4>;

constexpr std::uint8_t ToByte(float unit) {
    return static_cast<std::uint8_t>(Clamp01(unit) * 255 + 0.5f);
}

constexpr Rgba8 ToRgba8(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

} // namespace Platform
