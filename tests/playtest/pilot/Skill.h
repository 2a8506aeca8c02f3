#pragma once

namespace Playtest {

/// How good the hand and the eye behind the autopilot are.
struct Skill {
    float reactionSeconds = 0;
    /// How far down the road the pilot steers for.
    float aimSeconds = 0;
    /// 0..1: how much of the steering that has not shown yet the pilot allows for. Less overshoots.
    float foresight = 0;
    /// The most by which the pilot misjudges a direction.
    float wobbleDegrees = 0;

    static constexpr Skill Practised() { return {.reactionSeconds = 0.1f, .aimSeconds = 0.36f, .foresight = 1}; }
    /// Somebody in their first hour, with a mouse.
    static constexpr Skill Novice() {
        return {.reactionSeconds = 0.25f, .aimSeconds = 0.7f, .foresight = 0.5f, .wobbleDegrees = 7};
    }
};

} // namespace Playtest
