#pragma once

#include "platform/animation/Animations.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Clock.h"
#include "platform/reactive/Signal.h"

#include <map>

namespace Platform {

/// Plays a controller's states on its node's tree. Each activation starts again from the first state.
class Animator : public Poser {
public:
    explicit Animator(AnimatorController controller = {}, TimeBase timeBase = TimeBase::Game);
    /// Plays one clip, from each activation.
    explicit Animator(Clip clip, TimeBase timeBase = TimeBase::Game);

    /// Raised with the name of each clip event that is passed.
    Signal<std::string> EventRaised;
    float Speed = 1;

    const AnimatorController& Controller() const { return _controller; }
    /// Starts the new controller's first state. Parameters and waiting triggers are kept.
    void SetController(AnimatorController controller);

    /// Takes effect when animation next runs, before anything is drawn; one that names no state is dropped then.
    void SetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    /// Jumps into a state, `progress` (0..1) of the way through its clip, and poses it at once without blending.
    void Play(std::string_view state, float progress = 0);

    /// Empty without a controller.
    std::string_view StateName() const;
    /// The present figures of a Value track, blending included.
    Vec4 Value(std::string_view name) const;

private:
    using Figures = std::map<std::string, Vec4, std::less<>>;

    void OnDeactivate() override;
    void OnPose(float seconds) override;

    const AnimatorState* StateNamed(std::string_view name) const;
    const AnimatorState* StateTriggeredBy(std::string_view trigger) const;
    void Restart();
    void Enter(const AnimatorState& state);
    void Advance(float seconds);
    void Apply();
    void RaiseEvents(const Clip& clip, float from, float to);
    float ClipTime() const;

    AnimatorController _controller;
    TimeBase _timeBase;
    std::map<std::string, int, std::less<>> _integers;
    std::vector<std::string> _triggers;

    const AnimatorState* _state = nullptr;
    /// Since the state was entered; it runs on past the clip's end.
    double _time = 0;
    /// Nothing of the state has been played yet, so events at time 0 are still due.
    bool _isFresh = true;
    /// The last pose has been applied, and the nodes are left to others.
    bool _isResting = false;
    /// What the tracks showed when the state was entered.
    Figures _blendFrom;
};

} // namespace Platform
