/*
 * Solves a two-bone limb by the law of cosines. The two bone lengths and the distance to the
 * target form a triangle, whose angles give the turn of the upper bone and the bend of the hinge.
 */
#include "platform/animation/Limb.h"

#include "platform/core/Node.h"

namespace Platform {

namespace {

/// The angle of a triangle between the sides `a` and `b`; flat when the three cannot form one.
float AngleOpposite(float opposite, float a, float b) {
    // The clamp keeps acos defined for a target out of reach: sides 1 and 1 with an opposite of 3
    // give -3.5, which becomes -1 and so 180 degrees.
    return Degrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f)));
}

float SideOf(Limb::Hinge hinge) {
    return hinge == Limb::Hinge::Knee ? 1 : -1;
}

} // namespace

void Limb::Reach(Vec3 target, Vec3 bend) const {
    const Vec3 root = upper->Position();
    const Vec3 along = Normalized(target - root);
    if (along == Vec3(0)) return;
    const float distance = glm::distance(root, target);
    const float upperLength = glm::distance(root, lower->Position());
    const float lowerLength = glm::distance(lower->Position(), end->Position());
    const float side = SideOf(hinge);

    const Quat straight = LookRotation((bend - along * glm::dot(bend, along)) * side, -along, upper->Rotation());
    // Flex is measured from the straight limb: bones of 3 and 4 with a distance of 5 have 90
    // degrees between them, so the hinge turns by 90.
    const float flex = 180 - AngleOpposite(distance, upperLength, lowerLength);
    upper->SetRotation(straight * AngleAxis(-side * AngleOpposite(lowerLength, upperLength, distance), Right));
    lower->SetLocalRotation(AngleAxis(side * flex, Right));
    if (joint) joint->SetLocalRotation(AngleAxis(side * flex / 2, Right));
}

Vec3 Limb::Bend() const {
    return Normalized(upper->Forward() + lower->Forward()) * SideOf(hinge);
}

} // namespace Platform
