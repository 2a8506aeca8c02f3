/*
 * Records where a node has been and draws it as a strip of quads. OnLateFrame drops expired points
 * and then adds new ones; Submit joins the points and, while emitting, runs on to the node's
 * present place. Both use Head, which also decides whether the ribbon continues or starts anew.
 */
#include "platform/render/Trail.h"

#include "platform/core/Clock.h"
#include "platform/render/DrawList.h"

namespace Platform {
namespace {

/// A move of more metres than this in one frame is a jump, and leaves no ribbon.
constexpr float LongestStride = 15;

} // namespace

void Trail::OnDeactivate() {
    Drawable::OnDeactivate();
    _points.clear();
    _wasEmitting = false;
}

void Trail::OnLateFrame() {
    // One expired point stays, so that the ribbon reaches all the way to where it has faded out.
    const double oldest = Use<Clock>().Time() - seconds;
    // The second point is tested, not the first. With an oldest time of 9, points at 8.5, 8.9 and
    // 9.2 lose only the one at 8.5.
    while (_points.size() > 1 && _points[1].time < oldest)
        _points.pop_front();

    if (emitting || _wasEmitting) {
        const Point head = Head();
        // A point is kept when a ribbon starts, when it ends, or after a full spacing. The end is
        // recorded because Submit stops following the node once emission is off.
        if (!head.joinsPrevious || !emitting || glm::distance(head.position, _points.back().position) >= style.spacing)
            _points.push_back(head);
    }
    _wasEmitting = emitting;
}

Trail::Point Trail::Head() const {
    Vec3 position = GetNode().Position();
    position.y = style.groundHeight.value_or(position.y);
    // While _wasEmitting is true there is at least one point, since expiry leaves one and
    // deactivation resets both, so back() is valid here.
    const bool joins = _wasEmitting && glm::distance(position, _points.back().position) < LongestStride;
    return {position, Use<Clock>().Time(), joins};
}

void Trail::Submit(DrawList& list) {
    if (_points.empty() || seconds <= 0) return;
    const Point head = _wasEmitting ? Head() : _points.back();
    const Vec3 eye = list.GetView().pose.position;
    const auto edgeAt = [&](const Point& point, Vec3 along) {
        const float age = static_cast<float>(Use<Clock>().Time() - point.time) / seconds;
        const Vec3 facing = style.groundHeight ? Up : eye - point.position;
        const Vec3 side = Normalized(glm::cross(along, facing)) * Lerp(style.headWidth, style.tailWidth, age) / 2.0f;
        const Color color = Lerp(style.headColor, style.tailColor, age);
        return std::array<EffectVertex, 2>{{{point.position - side, {}, color}, {point.position + side, {}, color}}};
    };

    list.BeginEffect({.additive = style.additive, .decal = style.groundHeight.has_value()}, head.position);
    std::optional<std::array<EffectVertex, 2>> previous;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Point& from = _points[i];
        const Point& to = i + 1 < _points.size() ? _points[i + 1] : head;
        const Vec3 along = Normalized(to.position - from.position);
        // A gap or a segment without length makes no quad, and the next segment starts with an
        // edge of its own.
        if (!to.joinsPrevious || along == Vec3(0)) {
            previous.reset();
            continue;
        }
        // Reusing the last edge closes the seam where the ribbon bends.
        const auto start = previous.value_or(edgeAt(from, along));
        previous = edgeAt(to, along);
        list.AddQuad({start[0], start[1], (*previous)[1], (*previous)[0]});
    }
}

} // namespace Platform
