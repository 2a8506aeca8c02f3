#pragma once

#include "platform/core/Json.h"

namespace Tessaro {

/// Where the race camera stands and how it moves. Metres, degrees and seconds.
struct CameraConfiguration {
    /// Values that `document` leaves out keep their defaults.
    static CameraConfiguration FromJson(const Platform::Json& document);

    float ViewTargetHeight = 1.8f; ///< Of the point above the bike that the camera looks at.
    float Height = 3.82f;          ///< At zoom 1.
    float Back = 12;               ///< At zoom 1.
    float ZoomInMax = 0.8f;        ///< The zoom in a drift.
    float ZoomOutMax = 0.7f;       ///< Added to the zoom in a boost.
    float ZoomSpeed = 4;           ///< The rate at which the zoom approaches its target.
    float OrbitalSpeed = 10;       ///< Of the circling after a win.
    float LeanDamping = 0.5f;      ///< The share of the remaining roll taken in each step.
    float LeanRatio = 1.5f;        ///< Roll for each degree that the bike leans.

    // The tuning panel sets these, and the tracking does not read them.
    float Damping = 0.85f;
    float DownAngleRatio = 0.11f;
    float AdditionalDriftAngle = 15;
};

} // namespace Tessaro
