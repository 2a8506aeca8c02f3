/*
 * Stores coloured lines with an end time on the game clock and draws each as a thin quad that
 * faces the viewer. A line added for 0 seconds has expired as soon as it is added, so Submit has
 * to come before DropExpired in its frame.
 */
#include "platform/render/DebugLines.h"

#include "platform/core/Clock.h"
#include "platform/render/DrawList.h"

namespace Platform {

void DebugLines::Add(Vec3 from, Vec3 to, Color color, float seconds) {
    _lines.push_back({from, to, color, Use<Clock>().Time() + seconds});
}

void DebugLines::DropExpired() {
    std::erase_if(_lines, [](const Line& line) { return Use<Clock>().HasReached(line.until, TimeBase::Game); });
}

void DebugLines::Submit(DrawList& list) const {
    const View& view = list.GetView();
    // A pixel to each side, wherever the line's ends lie.
    const auto sideAt = [&](Vec3 point, Vec3 along) {
        const Vec3 onScreen = view.WorldToScreen(point);
        // Measures one pixel in world units by stepping one to the right on the screen at the
        // point's own depth.
        const float pixel = glm::distance(view.ScreenToWorld(onScreen + Right), view.ScreenToWorld(onScreen));
        return Normalized(glm::cross(along, point - view.pose.position)) * pixel;
    };
    list.BeginEffect({.onTop = true}, view.pose.position);
    for (const auto& [from, to, color, until] : _lines) {
        // Each end has its own width, since a pixel spans more of the world farther away.
        const Vec3 first = sideAt(from, to - from);
        const Vec3 last = sideAt(to, to - from);
        list.AddQuad(
            {{{from - first, {}, color}, {from + first, {}, color}, {to + last, {}, color}, {to - last, {}, color}}});
    }
}

} // namespace Platform
