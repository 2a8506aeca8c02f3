#pragma once

#include <cstdint>

namespace Platform {

/// A set of contact layers, one bit each. They have nothing to do with the layers that cameras draw.
using ContactMask = std::uint32_t;

inline constexpr ContactMask AllContactLayers = ~ContactMask{0};

/// What a collider is and what it can touch. Two colliders meet only when each accepts the other.
struct ContactLayer {
    ContactMask is = 1;
    ContactMask meets = AllContactLayers;

    constexpr bool Meets(ContactLayer other) const { return (meets & other.is) != 0 && (other.meets & is) != 0; }
    constexpr bool operator==(const ContactLayer&) const = default;
};

} // namespace Platform
