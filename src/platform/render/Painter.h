#pragma once

#include "platform/render/Sprite.h"

#include <array>
#include <optional>

namespace Platform {

struct PaintVertex {
    /// In pixels from the bottom left corner of the screen.
    Vec2 position{0};
    /// (0, 0) is the texture's top left corner.
    Vec2 uv{0};
    Color color;
};

/// Reads a single-channel texture as distances: 0.5 on a glyph's edge, more inside it. Widths are in the same units,
/// so 0.5 is the whole reach of the field.
struct DistanceField {
    /// Moves the edge outward, for a bolder face.
    float weight = 0;
    float outline = 0;
    /// Its alpha is multiplied by that of the vertices.
    Color outlineColor{0, 0, 0, 1};
    /// Blurs the outermost edge, for shadows and glows.
    float softness = 0;

    bool operator==(const DistanceField&) const = default;
};

/// What triangles are filled with, besides their vertex colours.
struct Brush {
    /// None is plain white. A single-channel texture is coverage, unless `field` is set.
    TexturePtr texture;
    bool additive = false;
    std::optional<DistanceField> field;

    bool operator==(const Brush&) const = default;
};

/// Collects flat triangles, later ones over earlier ones, and joins neighbours with the same brush and clip into one
/// batch. It only records, so it works without a GPU.
class Painter {
public:
    struct Batch {
        Brush brush;
        Rect clip;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// `size` is that of the surface, in pixels.
    explicit Painter(Vec2 size = Vec2(0)) { Reset(size); }
    /// Forgets what was painted, keeping the memory.
    void Reset(Vec2 size);
    Vec2 Size() const { return _clips.front().max; }

    /// `indices` count from the first of `vertices`. Both windings are drawn.
    void Triangles(const Brush& brush, std::span<const PaintVertex> vertices, std::span<const std::uint32_t> indices);
    /// The corners go around the quadrilateral.
    void Quad(const Brush& brush, const std::array<PaintVertex, 4>& corners);
    /// Stretches `sprite` over `area`; an empty sprite fills it.
    void Draw(const Sprite& sprite, const Rect& area, Color color = {});

    /// Until the matching PopClip, nothing is drawn outside `area` or the clips before it.
    void PushClip(const Rect& area);
    void PopClip();
    const Rect& Clip() const { return _clips.back(); }

    const std::vector<PaintVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    std::vector<PaintVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips;
};

} // namespace Platform
