#pragma once

#include "platform/render/Environment.h"

namespace Platform {

/// How a camera projects.
struct Lens {
    /// From the bottom of the view to its top, in degrees.
    float fieldOfView = 60;
    /// Above 0, the projection is parallel and the view is this many metres high.
    float orthographicHeight = 0;
    float near = 0.3f;
    float far = 400;
    /// Above 0: a view narrower than this (width over height) opens up so that it shows the same width.
    float minAspect = 0;

    Mat4 Projection(float aspect) const;
};

/// What a camera does to the picture before it draws. Depth is always cleared.
enum class Background { Sky, Color, Keep };

/// Everything about one look at the world.
struct View {
    Pose pose;
    Lens lens;
    /// In pixels.
    Vec2 size{1};
    Background background = Background::Sky;
    Color backgroundColor{0, 0, 0, 0};
    Environment environment;

    Vec3 Direction() const { return pose.rotation * Forward; }
    Mat4 Projection() const { return lens.Projection(size.x / size.y); }
    Mat4 ViewProjection() const;
    /// Pixels from the bottom left corner; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The inverse of WorldToScreen.
    Vec3 ScreenToWorld(Vec3 point) const;
};

} // namespace Platform
