#pragma once

#include "platform/math/Math.h"

#include <deque>
#include <optional>

namespace Playtest {

/// The autopilot's only way to act: one finger, which does what was decided a reaction time ago.
class Thumb {
public:
    /// What the finger does for one frame.
    struct Move {
        /// In screen widths from the bottom left corner; none for a lifted finger.
        std::optional<Platform::Vec2> place;
        /// How far the pilot expects this frame to turn the bike, in degrees to the right.
        float turn = 0;
    };

    explicit Thumb(float reactionSeconds) : _reactionSeconds(reactionSeconds) {}

    /// Queues this frame's move and carries out the one that is due.
    void Advance(const Move& move, float frameSeconds);
    /// Takes the finger off the screen at once.
    void Release();
    /// Decided and not yet carried out, oldest first.
    const std::deque<Move>& Pending() const { return _pending; }

private:
    void Touch(std::optional<Platform::Vec2> place);

    float _reactionSeconds;
    std::deque<Move> _pending;
    std::optional<Platform::Vec2> _place;
};

} // namespace Playtest
