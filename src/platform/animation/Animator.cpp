/*
 * Plays one state's clip at a time and blends from what was shown before. Each pose first turns
 * waiting triggers into state changes, then advances the time, applies the tracks and code, and
 * raises the events passed. Enter records the figures on show, and Value mixes them with the new
 * clip's until the blend is over. The state pointer leads into the controller's shared data, so it
 * must be reset whenever the controller changes.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Node.h"

#include <utility>

namespace Platform {

Animator::Animator(AnimatorController controller, TimeBase timeBase)
    : Poser(PoseStage::Clips), _controller(std::move(controller)), _timeBase(timeBase) {
    Restart();
}

Animator::Animator(Clip clip, TimeBase timeBase)
    : Animator(AnimatorController(std::vector{AnimatorState{"Play", std::move(clip)}}), timeBase) {}

void Animator::SetController(AnimatorController controller) {
    _controller = std::move(controller);
    Restart();
}

void Animator::SetTrigger(std::string_view name) {
    // Setting a waiting trigger again moves it to the end, so it fires once, in its latest place.
    std::erase(_triggers, name);
    _triggers.emplace_back(name);
}

void Animator::SetInteger(std::string_view name, int value) {
    _integers[std::string(name)] = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = _integers.find(name);
    return found == _integers.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state, float progress) {
    const AnimatorState* found = StateNamed(state);
    if (!found) return;
    Enter(*found);
    // Enter has just recorded the old figures; without them Apply shows the new state in full.
    _blendFrom.clear();
    _time = found->clip.length * progress;
    Apply();
}

std::string_view Animator::StateName() const {
    return _state ? std::string_view(_state->name) : std::string_view();
}

Vec4 Animator::Value(std::string_view name) const {
    if (!_state) return Vec4(0);
    const auto& tracks = _state->clip.tracks;
    const auto track = std::ranges::find(tracks, name, &Clip::Track::name);
    const Vec4 value = track == tracks.end() ? Vec4(0) : track->Evaluate(ClipTime());
    if (_blendFrom.empty() || _time >= _state->blend) return value;

    const auto from = _blendFrom.find(name);
    // A track that moves a node but was not shown before has no figure to start from. Blending it
    // from zero would, for example, grow a scale from nothing. Tracks without a setter do rise
    // from zero.
    const bool startsAtOnce = from == _blendFrom.end() && track != tracks.end() && track->apply;
    // With a blend of 0.4 seconds, 0.1 seconds in gives a share of about 0.16, and 0.2 seconds
    // gives 0.5.
    const float share = startsAtOnce ? 1 : glm::smoothstep(0.0f, _state->blend, static_cast<float>(_time));
    return Lerp(from == _blendFrom.end() ? Vec4(0) : from->second, value, share);
}

void Animator::OnDeactivate() {
    _triggers.clear();
    Restart();
}

void Animator::OnPose(float seconds) {
    if (!_state) return;
    // The list is emptied first and its triggers run in the order set, so the last one that finds
    // a state decides what plays.
    for (const std::string& trigger : std::exchange(_triggers, {}))
        if (const AnimatorState* state = StateTriggeredBy(trigger)) Enter(*state);
    if (!_isResting) Advance(Speed * (_timeBase == TimeBase::Game ? seconds : Use<Clock>().RealDelta()));
}

const AnimatorState* Animator::StateNamed(std::string_view name) const {
    if (!_controller) return nullptr;
    const auto found = std::ranges::find(_controller.States(), name, &AnimatorState::name);
    return found == _controller.States().end() ? nullptr : &*found;
}

const AnimatorState* Animator::StateTriggeredBy(std::string_view trigger) const {
    if (trigger != _controller.Selector().trigger) return StateNamed(trigger);
    // As an optional, the number never equals that of a state without one. An integer that was
    // never set counts as 0 and selects a state numbered 0.
    const std::optional number = GetInteger(_controller.Selector().parameter);
    const auto found = std::ranges::find(_controller.States(), number, &AnimatorState::number);
    return found == _controller.States().end() ? nullptr : &*found;
}

void Animator::Restart() {
    // Clearing the state makes Enter skip the blend. After SetController the old pointer may lead
    // into data that is already freed.
    _state = nullptr;
    if (_controller) Enter(_controller.States().front());
}

void Animator::Enter(const AnimatorState& state) {
    // Value still reads the old state, time and blend, so all figures are gathered before any of
    // these change. An interrupted blend thus goes on from its halfway figures.
    Figures shown;
    if (_state && state.blend > 0) {
        for (const auto& [name, value] : _blendFrom)
            shown[name] = Value(name);
        for (const Clip::Track& track : _state->clip.tracks)
            shown[track.name] = Value(track.name);
    }
    _blendFrom = std::move(shown);
    _state = &state;
    _time = 0;
    _isFresh = true;
    _isResting = false;
}

void Animator::Advance(float seconds) {
    // A listener may swap the controller, which would take the clip with it.
    const AnimatorController kept = _controller;
    const AnimatorState& state = *_state;
    const Clip& clip = state.clip;
    // Events count when they lie after `from` and up to `to`, so a fresh state starts at -1 to
    // include those at time 0. A jump by Play to a later time skips the events before it.
    const float from = std::exchange(_isFresh, false) && _time == 0 ? -1 : ClipTime();
    // With a length of 1, a step of 0.2 from 0.9 wraps: events in 0.9 to 1 are raised first, then
    // those from 0 to 0.1.
    const bool wraps = clip.loops && ClipTime() + seconds >= clip.length;
    _time += seconds;
    const float to = ClipTime();

    // The pose at the clip's end is applied before a following state is entered, which then blends
    // from it. Without a follower, resting waits for this state's own blend to finish.
    Apply();
    if (!clip.loops && _time >= clip.length) {
        if (const AnimatorState* next = StateNamed(state.next))
            Enter(*next);
        else
            _isResting = _time >= state.blend;
    }
    // Events come last and use only local values, as Enter or a listener may have changed the
    // state by now.
    RaiseEvents(clip, from, wraps ? clip.length : to);
    if (wraps) RaiseEvents(clip, -1, to);
}

void Animator::Apply() {
    const Clip& clip = _state->clip;
    // A clip without length counts as finished.
    const float progress = clip.length > 0 ? ClipTime() / clip.length : 1;
    for (const Clip::Track& track : clip.tracks)
        if (track.apply) track.apply(GetNode(), Value(track.name));
    for (const auto& code : clip.codes)
        code(GetNode(), progress);
}

void Animator::RaiseEvents(const Clip& clip, float from, float to) {
    for (const auto& [time, name] : clip.events)
        if (time > from && time <= to) EventRaised.Emit(name);
}

float Animator::ClipTime() const {
    const double length = _state->clip.length;
    // At time 5, a clip of length 2 is at 1 if it loops and at 2 if not.
    return static_cast<float>(_state->clip.loops && length > 0 ? std::fmod(_time, length) : std::min(_time, length));
}

} // namespace Platform
