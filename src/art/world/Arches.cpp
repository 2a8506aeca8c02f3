/*
 * Builds the arch that spans the road for each Arch value, together with its marking on the
 * ground. ArchShape chooses the colours, word and emblem and hands them to Frame, which makes one
 * pillar and one emblem on the right, mirrors both to the left and hangs the lettered banner
 * between them. OnTheRoad lays an upright drawing flat, and Chequers serves both the finish emblem
 * and the finish line.
 */
#include "art/world/Arches.h"

#include "art/Palette.h"
#include "art/world/Street.h"

namespace Tessaro::Art {

namespace {

constexpr float Span = RoadShape::HalfWidth + 0.75f;
// Half the width comes to Span + 0.8, so the banner reaches 0.15 past the 1.3 wide pillar bases at
// either end.
constexpr Vec3 Banner{2 * Span + 1.6f, 2.3f, 0.8f};
constexpr float BannerMiddle = Street::Headroom + Banner.y / 2;
constexpr float Shine = 0.75f;

Shape Chequers(int columns, int rows, float square) {
    Shape board;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Centres the board on the origin: four columns of 0.5 have their middles at -0.75,
            // -0.25, 0.25 and 0.75.
            const Vec2 centre = (Vec2(column, row) - Vec2(columns - 1, rows - 1) / 2.0f) * square;
            board += Panel(centre, Vec2(square), (row + column) % 2 ? Palette::Ink : Palette::Paper, 2);
        }
    }
    return board;
}

/// The banner's two ends carry `emblem`.
Shape Frame(Color color, std::string_view word, Color letters, Shape emblem) {
    Shape pillar = Block({1.3f, 0.9f, 1.3f}, Palette::Ink);
    pillar += Block({1, Street::Headroom, 1}, color)
                  .Stripe(Up, 2, 2.6f, Palette::Paper)
                  .Stripe(Up, 3.8f, 4.4f, Palette::Paper);
    Shape pennant = Post(2.2f, 0.09f, Palette::Paper) +
                    Triangle({0, 1.3f, 0}, {0, 2.2f, 0}, {-1.5f, 1.75f, 0}).Paint(color).TwoSided();
    pillar += pennant.Move(Up * (Street::Headroom + Banner.y));

    Shape face = Panel({0, 0}, Vec2(Banner) - 0.3f, color) + Lettering(word, 1.45f, letters);
    face += emblem.Move(Right * (Span - 0.55f)).MirrorX();
    const Shape banner = Box(Banner).Paint(Palette::Ink) + BothFaces(face.Glow(), Banner.z);
    return pillar.Glow(Shine).Move(Right * Span).MirrorX() + Shape(banner).Move(Up * BannerMiddle);
}

// The marking is drawn in x and y, and the quarter turn makes its height the length along the
// road.
Shape OnTheRoad(Shape marking) {
    return marking.Glow(Shine).Rotate(AngleAxis(90, Right)).Move(Up * -0.035f);
}

} // namespace

Shape ArchShape(Arch arch) {
    switch (arch) {
    case Arch::Start:
        return Frame(Palette::Cool, "START", Palette::Ink,
                     Polygon(StarOutline(0.85f, 0.4f, 5)).Paint(Palette::Paper).Move({0, 0, -0.06f})) +
               OnTheRoad(Panel({0, 0}, {8.8f, 0.7f}, Palette::Paper, 2));
    case Arch::CheckPoint:
        return Frame(Palette::Health, "CHECK", Palette::Ink,
                     Panel({0, 0}, {1.4f, 0.48f}, Palette::Paper, 2) +
                         Panel({0, 0}, {0.48f, 1.4f}, Palette::Paper, 2)) +
               OnTheRoad(Panel({0, -0.6f}, {8.8f, 0.6f}, Palette::Health, 2).Repeat(Up * 1.2f, 2));
    case Arch::Finish:
        // 14 squares of 0.63 make 8.82, which matches the 8.8 width of the other two lines.
        return Frame(Palette::Hot, "FINISH", Palette::Paper, Chequers(4, 4, 0.5f)) + OnTheRoad(Chequers(14, 4, 0.63f));
    }
    return {};
}

} // namespace Tessaro::Art
