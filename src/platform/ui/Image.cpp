#include "platform/ui/Image.h"

namespace Platform {
namespace {

/// A warped picture is drawn as this many cells each way, or it would kink along the diagonal.
constexpr int WarpCells = 6;

/// The lines of a grid of quads: where each lies in the node, and in the picture as a share of it.
struct GridLine {
    Vec2 position;
    Vec2 share;
};

std::vector<GridLine> EvenLines(const Rect& area, const Rect& shown, int cells) {
    std::vector<GridLine> lines;
    for (int i = 0; i <= cells; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(cells);
        lines.push_back({Lerp(area.min, area.max, t), Lerp(shown.min, shown.max, t)});
    }
    return lines;
}

std::vector<GridLine> SlicedLines(const Rect& area, const Sprite& sprite) {
    const Vec2 low{sprite.border.left, sprite.border.bottom};
    const Vec2 high{sprite.border.right, sprite.border.top};
    const Vec2 squeeze = glm::min(area.Size() / glm::max(low + high, 1e-3f), 1.0f);
    return {{area.min, Vec2(0)},
            {area.min + low * squeeze, low / sprite.nativeSize},
            {area.max - high * squeeze, 1.0f - high / sprite.nativeSize},
            {area.max, Vec2(1)}};
}

std::vector<GridLine> LinesFor(ImageFit fit, const Rect& area, const Sprite& sprite, int cells) {
    const Rect whole{Vec2(0), Vec2(1)};
    const Vec2 picture = sprite.region.Size();
    const Vec2 scales = area.Size() / picture;
    switch (fit) {
    case ImageFit::Contain:
        return EvenLines(Rect::Around(area.Center(), picture * std::min(scales.x, scales.y)), whole, cells);
    case ImageFit::Cover:
        return EvenLines(area, Rect::Around(whole.Center(), scales / std::max(scales.x, scales.y)), cells);
    case ImageFit::Sliced: return SlicedLines(area, sprite);
    case ImageFit::Stretch: break;
    }
    return EvenLines(area, whole, cells);
}

} // namespace

void Image::SetNativeSize() {
    if (_sprite) GetRect().SetSize(_sprite.nativeSize);
}

void Image::Build(UiMesh& mesh, const Surface& surface) {
    if (!_sprite || surface.area.IsEmpty()) return;
    const std::vector<GridLine> lines =
        LinesFor(_fit, surface.area, _sprite, Warp() == CornerOffsets() ? 1 : WarpCells);
    const auto crossing = [&lines](size_t column, size_t row) {
        return GridLine{{lines[column].position.x, lines[row].position.y}, {lines[column].share.x, lines[row].share.y}};
    };

    UiMesh::Run& run = mesh.With({.texture = _sprite.texture});
    for (size_t row = 1; row < lines.size(); ++row) {
        for (size_t column = 1; column < lines.size(); ++column) {
            const GridLine low = crossing(column - 1, row - 1);
            const GridLine high = crossing(column, row);
            run.AddQuad({low.position, high.position}, _sprite.UvAt(low.share), _sprite.UvAt(high.share),
                        GetColor().WithAlpha(1));
        }
    }
}

} // namespace Platform
