#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/View.h"

#include <array>

namespace Platform {

/// A corner of geometry that is made anew for each frame: particles, trails, shadows, lines.
struct EffectVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

/// How such geometry is drawn. It is unlit, two-sided and hides nothing.
struct EffectStyle {
    TexturePtr texture;
    /// From 0, which covers what is behind, to 1, which only adds light.
    float additive = 0;
    /// Lies on the ground: drawn before other effects, and wins against the surface under it.
    bool decal = false;
    /// Shows through whatever stands in front.
    bool onTop = false;

    bool operator==(const EffectStyle&) const = default;
};

/// What one view can see, in the order to draw it. Drawables fill it; the GPU draws it.
class DrawList {
public:
    struct MeshItem {
        MeshPtr mesh;
        Material material;
        Mat4 matrix{1};
        /// For a skinned mesh, each bone's matrix from the mesh's space to the world.
        std::vector<Mat4> bones;
        float distance = 0;
    };

    struct EffectItem {
        EffectStyle style;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        float distance = 0;
    };

    using Quad = std::array<EffectVertex, 4>;

    explicit DrawList(const View& view);

    const View& GetView() const { return _view; }
    /// False when the box, in world space, is certainly out of view.
    bool Sees(const Bounds& bounds) const;

    /// Drops the mesh when it is out of view.
    void Add(const MeshPtr& mesh, const Material& material, const Mat4& matrix);
    void AddSkinned(const MeshPtr& mesh, const Material& material, std::vector<Mat4> bones);
    /// Starts a group of quads that is sorted as one thing at `center`.
    void BeginEffect(EffectStyle style, Vec3 center);
    /// The corners go around the quad.
    void AddQuad(const Quad& quad);

    /// Opaque meshes go near to far, so that hidden pixels are not shaded; the rest far to near.
    void Sort();

    const std::vector<MeshItem>& Opaque() const { return _opaque; }
    const std::vector<MeshItem>& Blended() const { return _blended; }
    const std::vector<EffectItem>& Effects() const { return _effects; }
    const std::vector<Quad>& Quads() const { return _quads; }
    std::vector<TexturePtr> Textures() const;

private:
    void Keep(MeshItem item, const Bounds& bounds);
    void JoinEffects();
    float DistanceTo(Vec3 point) const { return glm::distance(point, _view.pose.position); }

    View _view;
    std::array<Vec4, 6> _planes;
    std::vector<MeshItem> _opaque;
    std::vector<MeshItem> _blended;
    std::vector<EffectItem> _effects;
    std::vector<Quad> _quads;
};

} // namespace Platform
