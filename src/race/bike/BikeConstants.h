#pragma once

namespace Tessaro {

namespace BikeConstants {

// Node names in the bike, rider and hand-target templates.
inline constexpr const char* LEFT_HAND = "LeftHand";
inline constexpr const char* RIGHT_HAND = "RightHand";
inline constexpr const char* FRONT_COLLIDER = "FrontCollider";
inline constexpr const char* FRAME_COLLIDER = "FrameCollider";
inline constexpr const char* CHARACTER_COLLIDER = "CharacterCollider";
inline constexpr const char* MODEL_GROUP = "Models";

inline constexpr const char* EFFECT_POOL = "Effects";

// Animator parameters.
inline constexpr const char* ANIM_BIKE_STATUS = "BikeStatus";
inline constexpr const char* ANIM_CHANGED = "Changed";

/// Metres between two distance markers.
inline constexpr float DIST_BASE_UNIT = 2.5f;
/// Seconds that the booster holds without a helmet's bonus.
inline constexpr float MAX_BOOSTER_TIME = 3.5f;
/// Kilometres per hour in one metre per second.
inline constexpr float KMH_PER_MPS = 3.6f;

} // namespace BikeConstants

namespace BikeNumeric {

/// The full scale of a stat bar.
inline constexpr int MaxValue = 110;

} // namespace BikeNumeric

} // namespace Tessaro
