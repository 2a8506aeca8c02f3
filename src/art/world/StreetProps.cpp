/*
 * Assembles buildings, plants, boats and people from simple primitives in local coordinates, with
 * the front toward -z. Small helpers make the parts, and the larger props turn and move them into
 * place; since turns are about the origin, a part is turned before it is moved. Townhouse works on
 * a Lot and leaves its placing to the caller, while the two functions that take a Street place
 * their props themselves, at the distances that Street::Every supplies. Variety comes from the
 * caller's dice, so the order of draws is part of the result.
 */
#include "art/world/StreetProps.h"

#include "art/Palette.h"

namespace Tessaro::Art {

namespace {

constexpr Color Bark = Color::Hex(0x8A5A3C);
constexpr float HouseDepth = 9;

// The window keeps to the left of the door at the right end. On an 8 m lot the usable width is
// 6.8, the window spans -3.3 to 1.7 and the door 2.3 to 3.4.
Shape ShopFront(Lot& lot, Color accent) {
    const float width = lot.width - 1.2f;
    Shape shop = Panel({0, ShopHeight / 2}, {lot.width, ShopHeight}, Lerp(accent, Palette::Paper, 0.72f));
    shop += Panel({-0.8f, 1.75f}, {width - 1.8f, 1.9f}, lot.style.glass, 2).Glow(lot.style.glassGlow);
    shop += Panel({width / 2 - 0.55f, 1.35f}, {1.1f, 2.7f}, accent.Scaled(0.7f), 2);
    return shop += Awning(width, accent);
}

Shape HangingSign(Lot& lot, Color accent) {
    static const std::vector<Vec2> emblems[] = {StarOutline(0.42f, 0.19f, 5), CircleOutline(0.34f, 8),
                                                CircleOutline(0.42f, 4), CircleOutline(0.42f, 3)};
    Shape sign = Panel({0, 0}, {1.2f, 1.2f}, accent, 0).TwoSided();
    // The emblem sits 4 cm in front of the board, so that the two surfaces do not coincide.
    sign += Polygon(lot.dice.Pick(emblems)).Paint(Palette::Paper).Move({0, 0, -0.04f});
    // Turned about its own centre first, then moved to the approach end, half a metre inside the
    // lot and 0.8 m out from the wall.
    return lot.FacingRiders(sign.Glow(0.5f)).Move({lot.approach * (lot.width / 2 - 0.5f), ShopHeight + 1.1f, -0.8f});
}

// Each roof is centred on the origin with its base at y = 0; the caller lifts it to the top of the
// walls.
Shape HouseRoof(Lot& lot, Color wall) {
    const Color tiles = lot.dice.Pick(lot.style.roofs);
    Shape roof;
    switch (lot.dice.Whole(0, 2)) {
    case 0:
        roof = GabledRoof({lot.width, lot.width * 0.42f, HouseDepth}, tiles, wall);
        roof += Polygon(CircleOutline(0.6f, 6)).Paint(Palette::Paper).Move({0, 1.2f, -HouseDepth / 2 - 0.04f});
        break;
    case 1:
        // The length and width are given the other way round because the quarter turn swaps them,
        // which puts the gables at the sides of the lot and the slope toward the street. The
        // chimney is 3.8 m high and so clears the 3.2 m ridge.
        roof = GabledRoof({HouseDepth, 3.2f, lot.width - 0.1f}, tiles, wall).Rotate(AngleAxis(90, Up));
        roof += Block({0.9f, 3.8f, 0.9f}, wall.Scaled(0.85f)).Move({lot.width / 4, 0, -1.5f});
        break;
    default:
        roof = Block({lot.width + 0.5f, 0.55f, HouseDepth + 0.7f}, Palette::Paper);
        roof += Block({lot.width - 1.4f, 2.1f, HouseDepth - 1.6f}, tiles);
    }
    return roof;
}

/// Cheers with one arm or both, sometimes with a flag.
Shape Spectator(Dice& dice, const ThemeStyle& style) {
    constexpr Color Skins[] = {Color::Hex(0xF7C59F), Color::Hex(0xE8B088), Color::Hex(0xD9996B), Color::Hex(0xA8704A)};
    constexpr Color Hairs[] = {Palette::Ink, Bark, Palette::Gold, Palette::Hot};
    const Color skin = dice.Pick(Skins);
    const Color shirt = dice.Pick(style.accents);

    Shape head = Sphere(0.21f, 8, 5).Paint(skin);
    // The tilt leans the hair toward +z, away from the face, which is on the -z side.
    head += Lathe({{0.235f, 0}, {0.19f, 0.15f}, {0, 0.24f}}, 8, 90).Paint(dice.Pick(Hairs)).Rotate(Vec3(24, 0, 0));
    Shape face = Panel({0.07f, 0}, {0.035f, 0.06f}, Palette::Ink, 0).MirrorX();
    face += Triangle({-0.05f, -0.06f, 0}, {0.05f, -0.06f, 0}, {0, -0.12f, 0}).Paint(Palette::Hot.Scaled(0.7f));
    head += face.Move(Forward * -0.205f);

    const auto arm = [&](Vec3 hand) {
        constexpr Vec3 Shoulder{0.19f, 1.27f, 0};
        // The sleeve is a thicker beam over the first 40 percent of the arm, so the bare arm
        // inside it shows only beyond that.
        return Beam(Shoulder, Lerp(Shoulder, hand, 0.4f), 0.11f, shirt) + Beam(Shoulder, hand, 0.075f, skin) +
               Sphere(0.07f, 4, 3).Paint(skin).Move(hand);
    };
    const Vec3 raised{dice.Between(0.32f, 0.48f), 1.8f, -0.12f};
    Shape person = Beam({0.1f, 0, 0}, {0.09f, 0.85f, 0}, 0.14f, Palette::Panel).MirrorX() + head.Move(Up * 1.58f);
    person += Lathe({{0.2f, 0.8f}, {0.23f, 1.25f}, {0.06f, 1.4f}}, 6, 90).Paint(shirt).Scale({1, 1, 0.75f});
    // Both arms are made on the +x side and only the second is mirrored. When it is raised too it
    // reuses the same hand position, so the arms match.
    person += arm(raised) + arm(dice.Chance(0.5f) ? raised : Vec3(0.26f, 0.85f, -0.25f)).Scale({-1, 1, 1});
    if (dice.Chance(0.4f)) {
        const Shape cloth =
            Triangle({0, 0.3f, 0}, {0, 0.62f, 0}, {0.5f, 0.46f, 0}).Paint(dice.Pick(style.accents)).TwoSided();
        // The flag is made with the foot of its pole at the origin, which the move puts into the
        // raised hand on the +x side.
        person += (Post(0.62f, 0.025f, Palette::Paper) + cloth).Move(raised);
    }
    return person;
}

/// A scalloped blot.
Shape CrownShadow(Dice& dice, Color color) {
    constexpr int Lobes = 6;
    constexpr int CornersPerLobe = 4;
    Shape blot = Pool({2, 1.6f}, color, color, Lobes * CornersPerLobe);
    for (int corner = 0; corner < Lobes * CornersPerLobe; ++corner) {
        // Vertex 0 is the centre of the pool, hence the + 1. Within a lobe the four corners are
        // scaled by 0.8, 0.94, 1 and 0.94, which leaves a notch where two lobes meet.
        blot.vertices[corner + 1].position *= 0.8f + 0.2f * std::sin(Pi * (corner % CornersPerLobe) / CornersPerLobe);
    }
    return blot.Rotate(AngleAxis(dice.Between(-35, -10), Up));
}

} // namespace

Shape WindowGrid(float wallWidth, float base, int storeys, float pitch, const std::function<Shape(Vec2)>& window) {
    // Rounding down keeps windows at least a pitch apart, and the rest of the wall is shared out
    // between them. An 8 m wall with a pitch of 2.3 has 7.4 m to use, so it gets three columns
    // 2.47 m apart. A wall too narrow for one pitch still gets a single, centred column.
    const int columns = std::max(1, static_cast<int>((wallWidth - 0.6f) / pitch));
    const float step = (wallWidth - 0.6f) / columns;
    Shape windows;
    for (int storey = 0; storey < storeys; ++storey) {
        for (int column = 0; column < columns; ++column) {
            windows += window({(column - (columns - 1) / 2.0f) * step, base + (storey + 0.5f) * StoreyHeight});
        }
    }
    return windows;
}

Shape Awning(float width, Color color) {
    constexpr float Top = 3.7f;
    constexpr float Edge = 2.85f;
    constexpr float Out = -1.35f;
    // The count is odd, so both outer stripes have the awning's own colour and match the side
    // pieces: a width of 6.8 gives 3 * 2 + 1 = 7 stripes.
    const int stripes = static_cast<int>(width / 2.2f) * 2 + 1;
    Shape awning;
    for (int i = 0; i < stripes; ++i) {
        const float from = width * i / stripes - width / 2;
        const float to = from + width / stripes;
        awning += Quad({from, Edge, Out}, {from, Top, 0}, {to, Top, 0}, {to, Edge, Out})
                      .Paint(i % 2 ? Palette::Paper : color);
    }
    awning += Panel({0, Edge - 0.14f}, {width, 0.28f}, color, 0).Move({0, 0, Out});
    // Closes the open triangle under the slope at the right end; the mirrored copy closes the
    // left.
    return awning += Triangle({width / 2, Edge, Out}, {width / 2, Top, 0}, {width / 2, Edge, 0}).Paint(color).MirrorX();
}

Shape Townhouse(Lot& lot, int storeys) {
    const ThemeStyle& style = lot.style;
    const Color wall = lot.dice.Pick(style.walls);
    const Color accent = lot.dice.Pick(style.accents);
    // Two storeys give 3.8 + 6 m plus the random part, so 9.9 to 10.5 m. The addition is never
    // negative, so the windows' rows always fit below the roof.
    const float height = ShopHeight + storeys * StoreyHeight + lot.dice.Between(0.1f, 0.7f);

    Shape house = Block({lot.width, height, HouseDepth}, wall);
    house += HouseRoof(lot, wall).Move(Up * height);
    // Body and roof are centred until here; this brings the front wall to z = 0, where a Lot
    // expects it. The windows, shop and sign are made for a front at z = 0 and so must be added
    // after this move.
    house.Move({0, 0, HouseDepth / 2});
    house += lot.OnWalls({lot.width, HouseDepth}, [&](float width) {
        return WindowGrid(width, ShopHeight, storeys, 2.3f, [&](Vec2 centre) {
            return Panel(centre, {1.4f, 2}, Palette::Paper) +
                   Panel(centre + Vec2(0, 0.05f), {1.05f, 1.6f}, style.glass, 2).Glow(style.glassGlow);
        });
    });
    house += ShopFront(lot, accent) + HangingSign(lot, lot.dice.Pick(style.accents));
    // Sets the finished house back a little, so that a row does not form one flat wall.
    return house.Move({0, 0, lot.dice.Between(0, 0.4f)});
}

Shape Foliage(Vec3 radii, Color color) {
    const Color shade = color * Color{0.62f, 0.76f, 0.82f};
    const Color light = Lerp(color, Color::Hex(0xFFFBD0), 0.18f);
    return Ellipsoid(radii, 8, 5).PaintVertices([&](Vec3 point) {
        // Height is measured against the radius, so the blend is the same for any size: -0.05 at
        // the bottom, 0.55 halfway up and 1.15 at the top.
        return Lerp(shade, light, 0.55f + point.y / radii.y * 0.6f);
    });
}

Shape RoundTree(Dice& dice, Color leaves) {
    const float size = dice.Between(1.25f, 1.55f);
    const float trunk = dice.Between(2.5f, 3.1f);
    Shape tree = Post(trunk + 0.5f, 0.24f, Bark);
    // The post runs half a metre past the trunk's height to end inside the crown. With size 1.25
    // and trunk 2.5 the crown reaches down to 2.35 and the post up to 3.
    tree += Foliage({size, size * 0.92f, size}, leaves).Move(Up * (trunk + size * 0.8f));
    return tree += Foliage(Vec3(size * 0.62f), leaves).Move({dice.Between(-0.8f, 0.8f), trunk + size * 1.6f, 0.3f});
}

Shape Parasol(Color color) {
    Shape canopy = Drum({1.3f, 2.1f}, {0, 2.75f}, color, 8).PaintFaces([&](Vec3 centre) {
        // The angle of a face's centre, counted in eighths of a turn, picks the colour, so each
        // whole face has one colour and neighbours alternate.
        return static_cast<int>((std::atan2(centre.x, centre.z) + Pi) / (Pi / 4)) % 2 ? color : Palette::Paper;
    });
    return canopy + Post(2.3f, 0.07f, Palette::Paper);
}

Shape Sailboat(Dice& dice, const ThemeStyle& style) {
    const float mast = dice.Between(6, 8.5f);
    Shape boat = Extrude({{-2.1f, 0}, {1.7f, 0}, {2.9f, 0.9f}, {-2.4f, 0.8f}}, 1.6f).Paint(dice.Pick(style.accents));
    boat += Post(mast, 0.12f, Palette::Paper).Move({0.4f, 0, 0});
    // The sails stop at x = 0.3 and start again at 0.55, on either side of the mast at 0.4.
    Shape sails = Triangle({-2.3f, 1.4f, 0}, {0.3f, mast, 0}, {0.3f, 1.4f, 0}).Paint(Palette::Paper);
    sails += Triangle({0.55f, 1.3f, 0}, {0.55f, mast * 0.88f, 0}, {2.7f, 1.2f, 0}).Paint(dice.Pick(style.accents));
    // A turn of around 90 degrees lays the hull roughly along z. Beside a road that is across the
    // direction of travel, so riders see the sails broadside.
    return (boat += sails.Glow(0.55f).TwoSided()).Rotate(AngleAxis(dice.Between(50, 130), Up));
}

Shape Spectators(Dice& dice, const ThemeStyle& style, int count) {
    constexpr float Pitch = 0.9f;
    Shape crowd;
    for (int i = 0; i < count; ++i) {
        Shape person =
            Spectator(dice, style).Scale(dice.Between(0.88f, 1.05f)).Rotate(AngleAxis(dice.Between(-25, 25), Up));
        // Centres the row on the origin: four people stand at -1.35, -0.45, 0.45 and 1.35, each up
        // to half a metre back.
        crowd += person.Move({(i - (count - 1) / 2.0f) * Pitch, 0, dice.Between(0, 0.5f)});
    }
    return crowd.Glow(0.6f);
}

void AddStreetTrees(Street& street, Side side, float spacing) {
    // Picked once, before the loop, so that a whole row has leaves of one colour.
    const Color leaves = street.dice.Pick(street.style.foliage);
    street.Every(spacing, [&](float along) {
        street.Put(RoundTree(street.dice, leaves), side, Street::TreeLine, along);
        if (side == RightSide) return;
        // The shadow lies 2.6 m left of the centre line, well in from the trunk at 6.7 m, and a
        // little farther along.
        street.wash += street.OnRoad(CrownShadow(street.dice, street.style.shadow), -2.6f, along + 1.5f);
    });
}

void AddRipples(Street& street, Side side, float from, float to, float height) {
    const Color glint = Lerp(street.style.water, Palette::Paper, 0.6f);
    street.Every(2.5f, [&](float along) {
        // Put places things relative to the road's level, so the water's height is added here,
        // with 2 cm more to keep the glint above the surface.
        Shape ripple = Patch({0.7f, street.dice.Between(1.2f, 3)}, glint).Glow(0.7f).Move(Up * (height + 0.02f));
        street.Put(std::move(ripple), side, street.dice.Between(from, to), along);
    });
}

} // namespace Tessaro::Art
