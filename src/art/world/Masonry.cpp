/*
 * Builds low-vertex scenery parts from quads, fans and bars. A sign runs through three steps: Word
 * takes the letters one by one, Glyph turns each letter's digit pairs into strokes, and Word then
 * centres, scales, paints and lifts the result. Truss and Post are put together from Beam, and
 * Cord samples OnCord, so whatever else is hung with OnCord meets the drawn line. Blocks and
 * letters are modelled about the origin and moved last, because shading and scaling are measured
 * from there.
 */
#include "art/world/Masonry.h"

#include <map>

namespace Tessaro::Art {

namespace {

/// Far enough apart for the depth buffer to tell two coats at the end of the view.
constexpr float CoatThickness = 0.03f;
constexpr float FootShade = 0.86f;

constexpr Vec2 GlyphGrid{4, 6};
// A full-width letter takes 4 + 1.15 units with its strokes, so 0.85 is left between neighbours.
constexpr float GlyphAdvance = 6;
constexpr float GlyphLineAdvance = 8.2f;
constexpr float StrokeWidth = 1.15f;

/// Each glyph is a list of lines through points of the grid, a point being its two digits.
std::string_view StrokesOf(char letter) {
    static const std::map<char, std::string_view> glyphs{
        {'A', "000516364540 0343"},    {'C', "461605011040"},   {'E', "46060040 0333"},
        {'F', "460600 0333"},          {'H', "0006 4046 0343"}, {'I', "2026 1636 1030"},
        {'K', "0006 461340 0313"},     {'L', "060040"},         {'N', "00064046"},
        {'O', "100105163645413010"},   {'P', "00063645443303"}, {'R', "00063645443303 2340"},
        {'S', "46160504133342413000"}, {'T', "0646 2026"},
    };
    // `at` throws for a letter that is not in the table, so a new sign word may need its strokes
    // added first.
    return glyphs.at(letter);
}

Shape Stroke(Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from) * (StrokeWidth / 2);
    const Vec2 left{-along.y, along.x};
    // Runs each end on by about 0.4 units, so that strokes meeting at a corner overlap and leave
    // no notch.
    const Vec2 cap = along * 0.7f;
    return Quad({from - cap + left, 0}, {to + cap + left, 0}, {to + cap - left, 0}, {from - cap - left, 0});
}

Shape Glyph(char letter) {
    const std::string_view strokes = StrokesOf(letter);
    const auto pointAt = [&](std::size_t i) { return Vec2(strokes[i] - '0', strokes[i + 1] - '0') - GlyphGrid / 2.0f; };
    Shape glyph;
    // "060040" gives 06 to 00, then 00 to 40. A space lifts the pen: the step of three skips the
    // last point and the space. The bound keeps both digits of the second point inside the string.
    for (std::size_t i = 0; i + 3 < strokes.size();) {
        if (strokes[i + 2] == ' ') {
            i += 3;
            continue;
        }
        glyph += Stroke(pointAt(i), pointAt(i + 2));
        i += 2;
    }
    return glyph;
}

Shape Word(std::string_view word, Vec2 advance, float height, Color color, int layer) {
    Shape text;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Three letters get the factors -1, 0 and 1, which centres the word.
        text += Glyph(word[i]).Move({advance * (i - (word.size() - 1) / 2.0f), 0});
    }
    // The strokes reach half their width beyond the grid, so the divisor is 7.15 and not 6. The
    // lift comes after the scaling and keeps its true depth.
    return text.Scale(height / (GlyphGrid.y + StrokeWidth)).Paint(color).Move({0, 0, -CoatThickness * layer});
}

} // namespace

Shape Block(Vec3 size, Color color) {
    const float x = size.x / 2;
    const float z = size.z / 2;
    const Vec3 feet[] = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
    const Vec3 rise = Up * size.y;
    Shape block = Quad(feet[0] + rise, feet[3] + rise, feet[2] + rise, feet[1] + rise);
    for (int i = 0; i < 4; ++i) {
        const Vec3 next = feet[(i + 1) % 4];
        block += Quad(feet[i], feet[i] + rise, next + rise, next);
    }
    // Tells top from foot by height alone, so it has to run before anyone moves the block off y =
    // 0.
    return block.PaintVertices([&](Vec3 point) { return point.y > 0 ? color : color.Scaled(FootShade); });
}

Shape Panel(Vec2 centre, Vec2 size, Color color, int layer) {
    return Quad(size).Paint(color).Move({centre, -CoatThickness * layer});
}

Shape Patch(Vec2 size, Color color) {
    const Vec2 half = size / 2.0f;
    return Quad({-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}).Paint(color);
}

Shape Pool(Vec2 radii, Color middle, Color rim, int corners) {
    Shape pool;
    pool.vertices.push_back({.color = middle});
    for (int i = 0; i < corners; ++i) {
        const float turn = 2 * Pi * i / corners;
        pool.vertices.push_back({.position = {radii.x * std::sin(turn), 0, radii.y * std::cos(turn)}, .color = rim});
        // Vertex 0 is the middle and the rim starts at 1. With ten corners the last triangle is 0,
        // 10, 1, which closes the disc.
        pool.indices.insert(pool.indices.end(), {0u, 1u + i, 1u + (i + 1) % corners});
    }
    return pool;
}

Shape Beam(Vec3 from, Vec3 to, float thickness, Color color) {
    const Vec3 along = Normalized(to - from);
    // A bar that runs nearly along z takes Right as its helper, since a cross product of parallel
    // vectors has no direction.
    const Vec3 first = Normalized(glm::cross(along, std::abs(along.z) < 0.9f ? Forward : Right));
    const Vec3 second = glm::cross(along, first);
    const Vec3 corners[] = {first + second, second - first, -first - second, first - second};
    Shape beam;
    for (std::uint32_t i = 0; i < 4; ++i) {
        for (const Vec3 end : {from, to}) {
            // Corners are first and second summed, so half the thickness on each axis gives sides
            // of the full thickness. Even vertices belong to `from`, odd ones to `to`.
            beam.vertices.push_back({end + corners[i] * (thickness / 2), Normalized(corners[i]), color});
        }
        const std::uint32_t next = (i + 1) % 4 * 2;
        beam.indices.insert(beam.indices.end(), {i * 2, next, next + 1, i * 2, next + 1, i * 2 + 1});
    }
    return beam;
}

Shape Post(float height, float thickness, Color color) {
    return Beam(Vec3(0), Up * height, thickness, color);
}

Shape GabledRoof(Vec3 size, Color roof, Color gable) {
    constexpr float Eaves = 0.35f;
    const float x = size.x / 2;
    const float z = size.z / 2;
    // Carries the slope on past the wall: a roof 4 wide and 2 high drops 0.35 at its eaves, and
    // still passes y = 0 right above the wall.
    const float drop = -Eaves * size.y / x;
    Shape half = Quad({0, size.y, -z - Eaves}, {0, size.y, z + Eaves}, {x + Eaves, drop, z + Eaves},
                      {x + Eaves, drop, -z - Eaves})
                     .Paint(roof);
    half += Quad({0, size.y, -z - Eaves}, {x + Eaves, drop, -z - Eaves}, {x + Eaves, drop - Eaves, -z - Eaves},
                 {0, size.y - Eaves, -z - Eaves})
                .Paint(roof);
    return half.MirrorX() + Triangle({-x, 0, -z}, {0, size.y, -z}, {x, 0, -z}).Paint(gable).Around(Up, 2);
}

Shape Drum(Vec2 bottom, Vec2 top, Color color, int sides) {
    return Lathe({bottom, top}, sides).Paint(color);
}

Shape Truss(Vec3 from, Vec3 to, Vec3 depth, int bays, float thickness, Color color) {
    Shape truss = Beam(from, to, thickness, color) + Beam(from + depth, to + depth, thickness, color);
    // Even joints lie on the first chord and odd ones on the second, so an odd number of bays ends
    // on the far chord.
    const auto joint = [&](int i) { return Lerp(from, to, static_cast<float>(i) / bays) + depth * float(i % 2); };
    for (int i = 0; i < bays; ++i) {
        truss += Beam(joint(i), joint(i + 1), thickness * 0.6f, color);
    }
    return truss;
}

Vec3 OnCord(Vec3 from, Vec3 to, float sag, float share) {
    // A parabola that is 0 at both ends and exactly `sag` at a share of 0.5; at 0.25 it hangs
    // three quarters of that.
    return Lerp(from, to, share) - Up * (4 * sag * share * (1 - share));
}

Shape Cord(Vec3 from, Vec3 to, float sag, Color color) {
    constexpr int Pieces = 6;
    constexpr Vec3 Width = Up * 0.05f;
    Shape cord;
    for (int i = 0; i < Pieces; ++i) {
        const Vec3 start = OnCord(from, to, sag, static_cast<float>(i) / Pieces);
        const Vec3 end = OnCord(from, to, sag, static_cast<float>(i + 1) / Pieces);
        cord += Quad(start, start + Width, end + Width, end);
    }
    return cord.Paint(color).TwoSided();
}

Shape Lettering(std::string_view word, float height, Color color, int layer) {
    return Word(word, {GlyphAdvance, 0}, height, color, layer);
}

Shape StackedLettering(std::string_view word, float letterHeight, Color color, int layer) {
    return Word(word, {0, -GlyphLineAdvance}, letterHeight, color, layer);
}

Shape BothFaces(Shape face, float thickness) {
    return face.Move({0, 0, -thickness / 2}).Around(Up, 2);
}

} // namespace Tessaro::Art
