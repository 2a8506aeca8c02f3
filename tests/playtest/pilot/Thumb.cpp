/*
 * Holds decided moves back in a queue for the reaction time, then posts a touch event when the
 * finger's place changes.
 */
#include "playtest/pilot/Thumb.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace Playtest {

using namespace Platform;

void Thumb::Advance(const Move& move, float frameSeconds) {
    _pending.push_back(move);
    // With 0.1 seconds of reaction at 60 frames a second, six moves stay queued; with none, the
    // new move goes straight through.
    while (std::ssize(_pending) > std::lround(_reactionSeconds / frameSeconds)) {
        Touch(_pending.front().place);
        _pending.pop_front();
    }
}

void Thumb::Release() {
    _pending.clear();
    Touch(std::nullopt);
}

void Thumb::Touch(std::optional<Vec2> place) {
    if (place == _place) return;
    const TouchPhase phase = !_place ? TouchPhase::Began : place ? TouchPhase::Moved : TouchPhase::Ended;
    Use<Input>().Post(TouchEvent{phase, (place ? *place : *_place) * Use<Screen>().Size().x});
    _place = place;
}

} // namespace Playtest
