#pragma once

#include "platform/math/Color.h"

#include <vector>

namespace Platform {

class DrawList;

/// Thin lines in the world, over everything, for looking into what the game is doing.
class DebugLines {
public:
    /// Shown in this frame, and for `seconds` of game time after it.
    void Add(Vec3 from, Vec3 to, Color color = {}, float seconds = 0);
    void DropExpired();
    /// The lines on show.
    std::size_t Count() const { return _lines.size(); }
    void Submit(DrawList& list) const;

private:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        double until;
    };

    std::vector<Line> _lines;
};

} // namespace Platform
