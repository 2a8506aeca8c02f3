#pragma once

#include "platform/animation/Clip.h"

namespace Platform {
class Animator;
}

namespace Tessaro::Art {

using namespace Platform;

/// What the clips of a bike and its rider key. All zero is a rider at rest on the saddle, or standing where there is
/// no bike. The rigs make the pose from it, which is why one clip fits every bike and keeps feet on pedals.
struct Posture {
    // The bike.
    /// Turns of the cranks a second; at 0 they settle level.
    float cadence = 0;
    /// Degrees that the bike is thrown from side to side with each stroke.
    float sway = 0;
    /// Metres a second that the wheels turn by besides the ground they cover.
    float rollers = 0;
    /// Euler angles. Pitching lifts one wheel and keeps the other on the ground.
    Vec3 bikeTurn{0};
    Vec3 bikeShift{0};

    // The rider.
    /// 0 moves with the bike, 1 is on its own.
    float thrown = 0;
    Vec3 hips{0};
    /// Euler angles of the whole figure about its hips, then of the back, then of the head.
    Vec3 tumble{0};
    Vec3 back{0};
    Vec3 head{0};
    /// 0..1: how far the inner knee and the hips swing into a lean.
    float carve = 0;
    /// -1 tucked in, 1 spread.
    float elbows = 0;
    /// With Free(...), a limb lets go and reaches for a point seen from its shoulder or hip.
    Vec4 leftHand{0};
    Vec4 rightHand{0};
    Vec4 leftFoot{0};
    Vec4 rightFoot{0};
    /// Each shows from 0.5 on.
    float eyesShut = 0;
    float mouthOpen = 0;
    float leftHandOpen = 0;

    static Posture Of(const Animator& animator);
};

/// x points away from the body, on either side.
constexpr Vec4 Free(float outward, float y, float z) {
    return {outward, y, z, 1};
}

/// A clip that passes through the postures and ends with the last.
Clip PostureClip(const Clip::Keys<Posture>& keys);

} // namespace Tessaro::Art
