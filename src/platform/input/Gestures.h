#pragma once

#include "platform/input/Input.h"
#include "platform/input/VelocityTracker.h"

#include <functional>

namespace Platform {

enum class GestureState { Possible, Began, Executing, Ended };

/// Made by `Use<Input>().Recognise<T>()` and ended by dropping the pointer. All gestures run side by side. Distances
/// are screen pixels, y up.
class Gesture {
public:
    virtual ~Gesture() = default;

    /// Raised with each new state, and in every frame while executing. After Ended the state is Possible again.
    Signal<GestureState> Updated;
    /// Asked with the position of each new finger; none accepts all.
    std::function<bool(Vec2)> accepts;

    GestureState State() const { return _state; }
    /// The fingers that went down since the gesture was made or reset and are still down, oldest first.
    std::span<const Touch> Touches() const { return _touches; }
    /// Forgets its fingers without a notice; they count again only after being lifted.
    void Reset();

protected:
    void Report(GestureState state);

private:
    friend class Input;
    void Feed(const TouchEvent& event);

    virtual void OnFingerDown() = 0;
    virtual void OnFingerMoved(Vec2 movement) = 0;
    virtual void OnFingerUp(bool cancelled) = 0;
    virtual void OnFrame(float seconds) = 0;

    GestureState _state = GestureState::Possible;
    std::vector<Touch> _touches;
};

/// Begins when a finger goes down, reports in every later frame, also while the finger is still, and ends when the
/// last finger is lifted or cancelled. With several fingers it follows their centre.
class PanGesture : public Gesture {
public:
    Vec2 Start() const { return _start; }
    /// The movement since the pan began.
    Vec2 Distance() const { return _distance; }
    /// The movement since the last notice.
    Vec2 Delta() const { return _distance - _reportedDistance; }
    /// Pixels per second.
    Vec2 Velocity() const { return _velocity.Velocity(); }

private:
    void OnFingerDown() override;
    void OnFingerMoved(Vec2 movement) override;
    void OnFingerUp(bool cancelled) override;
    void OnFrame(float seconds) override;

    Vec2 _start{0};
    Vec2 _distance{0};
    Vec2 _reportedDistance{0};
    VelocityTracker _velocity;
    bool _beganThisFrame = false;
};

enum class SwipeDirection { Left, Right, Down, Up };

/// A quick stroke of a single finger, which may have been resting or moving slowly before. It reports Ended as soon
/// as the stroke is long enough, and once for each stroke.
class SwipeGesture : public Gesture {
public:
    /// In screen widths, and screen widths per second.
    float minDistance = 0.12f;
    float minSpeed = 0.7f;

    /// Along the axis on which the stroke went further.
    SwipeDirection Direction() const { return _direction; }

private:
    void OnFingerDown() override;
    void OnFingerMoved(Vec2 movement) override;
    void OnFingerUp(bool cancelled) override;
    void OnFrame(float seconds) override;
    void RestartStroke();

    SwipeDirection _direction = SwipeDirection::Up;
    Vec2 _movement{0};
    Vec2 _stroke{0};
    float _slowSeconds = 0;
    bool _reported = false;
};

} // namespace Platform
