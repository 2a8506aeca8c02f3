#pragma once

#include "platform/core/Node.h"
#include "platform/render/Texture.h"
#include "platform/render/View.h"

namespace Platform {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~0u;

constexpr LayerMask MaskOf(int layer) {
    return 1u << layer;
}

/// Draws what lies along its node's +z, over the whole screen or into a texture.
class Camera : public Component {
public:
    Lens lens;
    /// Cameras and overlays are drawn from the lowest depth to the highest. One that does not keep the background
    /// hides all that is lower, which is then not drawn at all.
    float depth = 0;
    LayerMask layers = AllLayers;
    Background background = Background::Sky;
    Color backgroundColor{0, 0, 0, 0};
    /// Light, fog and sky of its own, in place of the renderer's.
    std::optional<Environment> environment;
    /// From Texture::Target. It is drawn into only in frames that show it.
    TexturePtr target;

    bool Sees(const Node& node) const { return layers & MaskOf(node.Layer()); }
    View GetView() const;
    /// Pixels from the bottom left corner; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const { return GetView().WorldToScreen(point); }
    Vec3 ScreenToWorld(Vec3 point) const { return GetView().ScreenToWorld(point); }

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace Platform
