// Pictures of single things, apart from the scene that they stand in: for cards, icons and contact sheets.
#pragma once

#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/View.h"

namespace Platform {

struct PortraitSettings {
    int width = 256;
    int height = 256;
    /// The camera's heading: 0 sees the subject from behind, 180 from the front, -90 its right side.
    float yaw = -130;
    /// Degrees downward.
    float pitch = 12;
    float fieldOfView = 25;
    /// The share of the picture that is left free at each edge.
    float margin = 0.06f;
    /// Stands here in the world, instead of wherever the subject's meshes just fill the picture.
    std::optional<Pose> camera;
    Background background = Background::Color;
    Color backgroundColor{0, 0, 0, 0};
    /// Without one, daylight comes over the camera's left shoulder.
    std::optional<Environment> environment;
};

/// Draws what is switched on in and below `subject`, whatever its layers. The subject itself may be inactive.
Bitmap RenderPortrait(Node& subject, const PortraitSettings& settings = {});
/// The same for an instance that is made for the picture and destroyed after it.
Bitmap RenderPortrait(const Template& subject, const PortraitSettings& settings = {});
/// A sprite of that picture, which is rendered when the sprite is first drawn.
Sprite PortraitSprite(Template subject, PortraitSettings settings = {}, float pixelsPerUnit = 1);

} // namespace Platform
