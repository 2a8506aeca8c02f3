/*
 * Paints sixteen particle shapes into one sheet of four by four cells and hands out sprites that
 * point into it. SpriteOf keeps the texture and works out a cell's region, while PaintSheet runs
 * the function from PatternOf over the pixels of each cell. Both find the cell from the
 * enumerator's value through CornerOf, so the order of Mote is the layout of the sheet. A
 * seventeenth shape would need a larger Columns, and PatternOf must then answer for every cell of
 * the larger grid.
 */
#include "art/effects/Motes.h"

#include "art/Palette.h"
#include "art/mesh/Solids.h"

namespace Tessaro::Art {
namespace {

constexpr int Columns = 4;
constexpr int CellPixels = 128;
constexpr int SheetPixels = Columns * CellPixels;
constexpr float InkWidth = 0.11f;

/// Gives the colour at a point of the square from -1 to 1, y up.
using Pattern = std::function<Color(Vec2)>;

// Clamps because patterns pass sums and slopes that leave the range 0 to 1.
Color White(float alpha) {
    return {1, 1, 1, Clamp01(alpha)};
}

/// The share of a pixel that a shape covers, from the distance to its edge (negative inside).
float Cover(float distance) {
    // The ramp is 3 / CellPixels wide, or 1.5 pixels, since a pixel spans 2 / CellPixels. A
    // distance of 0 gives one half.
    return Clamp01(0.5f - distance * CellPixels / 3);
}

// Starting from the last point closes the outline. Neighbouring points must differ, since an
// edge's squared length is a divisor.
float DistanceTo(const std::vector<Vec2>& outline, Vec2 point) {
    float nearest = 2;
    bool isInside = false;
    for (Vec2 from = outline.back(); const Vec2 to : outline) {
        const Vec2 edge = to - from;
        nearest = std::min(
            nearest, glm::distance(point, from + edge * Clamp01(glm::dot(point - from, edge) / glm::dot(edge, edge))));
        // Each edge that crosses the ray toward +x flips the side, so either winding works. The
        // first test also keeps out level edges, whose edge.y of 0 would be divided by.
        if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y)
            isInside = !isInside;
        from = to;
    }
    return isInside ? -nearest : nearest;
}

Pattern Filled(std::vector<Vec2> outline) {
    return [outline = std::move(outline)](Vec2 point) { return White(Cover(DistanceTo(outline, point))); };
}

Pattern Inked(std::vector<Vec2> outline) {
    return [outline = std::move(outline)](Vec2 point) {
        const float distance = DistanceTo(outline, point);
        return Lerp(Palette::Ink, Palette::White, Cover(distance)).WithAlpha(Cover(distance - InkWidth));
    };
}

Color Glow(Vec2 point) {
    // The reversed edges make it fall from 1 in the middle to 0 at 0.98. Halfway, 0.5 to the power
    // 1.6 leaves about 0.33.
    return White(std::pow(glm::smoothstep(0.98f, 0.0f, glm::length(point)), 1.6f));
}

Color Ring(Vec2 point) {
    const float radius = glm::length(point);
    return White(Cover(radius - 0.94f) * std::max(Cover(0.86f - radius), 0.4f * InverseLerp(0.66f, 0.86f, radius)));
}

Color Sparkle(Vec2 point) {
    // Powers below 1 bend the sides inward: the points reach 0.91 along the axes, but the diagonal
    // only about (0.26, 0.26).
    const Vec2 root = glm::pow(glm::abs(point), Vec2(0.55f));
    return White(Cover((root.x + root.y - 0.95f) / 2) + Glow(point * 1.3f).a * 0.4f);
}

Color Streak(Vec2 point) {
    const float halfWidth = 0.8f * InverseLerp(-0.95f, 0.5f, point.y) * std::sqrt(InverseLerp(0.95f, 0.5f, point.y));
    return White((halfWidth - std::abs(point.x)) * 4);
}

Color Flame(Vec2 point) {
    // The taper starts at the disc's radius, so the two halves meet without a step. The 0.01 below
    // thins the line that Cover(0) would leave where the width is 0.
    const float width = 0.62f * std::pow(InverseLerp(0.95f, -0.3f, point.y), 1.3f);
    return White(point.y < -0.3f ? Cover(glm::distance(point, {0, -0.3f}) - 0.62f)
                                 : Cover(std::abs(point.x) - width + 0.01f));
}

/// A comet's tail along the edge of the square's circle.
Color Arc(Vec2 point) {
    // The tail starts at -1.2 radians and the head ends at 2.6, rounded off over the last 5% of
    // the way.
    const float along = InverseLerp(-1.2f, 2.6f, std::atan2(point.y, point.x));
    const float halfWidth = 0.085f * along * std::sqrt(InverseLerp(1, 0.95f, along));
    return White(Cover(std::abs(glm::length(point) - 0.86f) - halfWidth + 0.01f) * along * 1.5f);
}

/// A beam from the middle of the square to its top.
Color Ray(Vec2 point) {
    return White(Clamp01((point.y * 0.9f - std::abs(point.x)) * 8) * InverseLerp(0.95f, 0.25f, point.y));
}

Color Puff(Vec2 point) {
    const auto distanceFrom = [](Vec2 at) {
        float nearest = 1;
        for (const Vec3 lobe : {Vec3(0, 0.3f, 0.58f), Vec3(-0.48f, -0.05f, 0.44f), Vec3(0.47f, 0, 0.46f),
                                Vec3(-0.15f, -0.42f, 0.42f), Vec3(0.3f, -0.4f, 0.38f)})
            nearest = std::min(nearest, glm::distance(at, Vec2(lobe)) - lobe.z);
        return nearest;
    };
    // Sampling the same lobes off-centre shifts the lit area up and to the left, which leaves the
    // shade along the lower right.
    const float lit = Cover(distanceFrom(point + Vec2(0.1f, -0.2f)));
    return Lerp(Color::Hex(0xC9CFE6), Palette::White, lit).WithAlpha(Cover(distanceFrom(point)));
}

Pattern PatternOf(Mote mote) {
    constexpr float Arm = 0.26f;
    constexpr float Tip = 0.78f;
    switch (mote) {
    case Mote::Glow: return Glow;
    case Mote::Dot: return [](Vec2 point) { return White(Cover(glm::length(point) - 0.88f)); };
    case Mote::Ring: return Ring;
    case Mote::Sparkle: return Sparkle;
    case Mote::Streak: return Streak;
    case Mote::Flame: return Flame;
    case Mote::Arc: return Arc;
    case Mote::Ray: return Ray;
    case Mote::Puff: return Puff;
    case Mote::Bolt:
        return Filled(
            {{0.3f, 0.92f}, {-0.5f, -0.12f}, {-0.05f, -0.12f}, {-0.3f, -0.92f}, {0.5f, 0.18f}, {0.05f, 0.18f}});
    case Mote::Shard: return Filled({{0, 0.9f}, {0.55f, 0}, {0, -0.9f}, {-0.55f, 0}});
    case Mote::Chevron:
        return Filled({{0, 0.7f}, {0.85f, -0.1f}, {0.85f, -0.7f}, {0, 0.1f}, {-0.85f, -0.7f}, {-0.85f, -0.1f}});
    case Mote::Star: return Inked(StarOutline(0.82f, 0.4f, 5));
    case Mote::Plus:
        return Inked({{Arm, Tip},
                      {Arm, Arm},
                      {Tip, Arm},
                      {Tip, -Arm},
                      {Arm, -Arm},
                      {Arm, -Tip},
                      {-Arm, -Tip},
                      {-Arm, -Arm},
                      {-Tip, -Arm},
                      {-Tip, Arm},
                      {-Arm, Arm},
                      {-Arm, Tip}});
    case Mote::Bang: return Inked(StarOutline(0.84f, 0.48f, 9));
    case Mote::Chip: return Inked({{-0.2f, 0.72f}, {0.6f, 0.45f}, {0.72f, -0.35f}, {-0.1f, -0.72f}, {-0.75f, -0.1f}});
    }
    throw std::invalid_argument("No such mote");
}

glm::ivec2 CornerOf(int cell) {
    return glm::ivec2(cell % Columns, cell / Columns) * CellPixels;
}

Bitmap PaintSheet() {
    Bitmap sheet(SheetPixels, SheetPixels);
    for (int cell = 0; cell < Columns * Columns; ++cell) {
        const Pattern pattern = PatternOf(static_cast<Mote>(cell));
        const glm::ivec2 corner = CornerOf(cell);
        // Samples pixel centres and flips y, so row 0 is at about +0.99. Ring ends at 0.94, which
        // keeps nearly four clear pixels before the next cell.
        for (int y = 0; y < CellPixels; ++y)
            for (int x = 0; x < CellPixels; ++x)
                sheet.Set(corner.x + x, corner.y + y,
                          pattern(((Vec2(x, y) + 0.5f) * (2.0f / CellPixels) - 1.0f) * Vec2(1, -1)));
    }
    return sheet;
}

} // namespace

Sprite SpriteOf(Mote mote) {
    static const TexturePtr sheet = Texture::Deferred(SheetPixels, SheetPixels, PaintSheet, {.mipmaps = true});
    const Vec2 size(CellPixels);
    return {.texture = sheet, .region = Rect::FromSize(CornerOf(static_cast<int>(mote)), size), .nativeSize = size};
}

} // namespace Tessaro::Art
