#pragma once

#include "art/mesh/Solids.h"

namespace Tessaro::Art {

/// How finely a model is cut: to fill the screen, for the player in a race, or for those further down the road.
enum class Detail { Close, Middle, Distant };

/// A count of sides or steps. The middle one lies nearer the distant one.
constexpr int ByDetail(Detail detail, int close, int distant) {
    return detail == Detail::Close ? close : detail == Detail::Middle ? (close + 2 * distant + 1) / 3 : distant;
}

/// A model in two layers: the masses, which get an ink outline, and the fine work that an outline would drown
/// (spokes, eyes, lettering).
struct Figure {
    Shape inked;
    Shape fine;

    Figure& operator+=(const Figure& other) {
        inked += other.inked;
        fine += other.fine;
        return *this;
    }

    Figure& Place(const Pose& pose) {
        inked.Place(pose);
        fine.Place(pose);
        return *this;
    }

    Figure& Bind(int bone) {
        inked.Bind(bone);
        fine.Bind(bone);
        return *this;
    }
};

/// A side view of (z, y) points made solid, `thickness` wide and centred on x = 0.
inline Shape SidePlate(std::vector<Vec2> outline, float thickness, float bevel = 0) {
    return Extrude(std::move(outline), thickness, bevel).Rotate(Vec3(0, -90, 0));
}

} // namespace Tessaro::Art
