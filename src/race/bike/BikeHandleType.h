#pragma once

namespace Tessaro {

/// The kind of handlebar: it decides where the hands go and how low the rider sits.
enum class BikeHandleType { DROP, BULLHORN, AERO, RISE, FLAT };

inline constexpr int BikeHandleTypeCount = 5;

} // namespace Tessaro
