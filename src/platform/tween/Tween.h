// Tweens change a value over time, in seconds of game time unless told otherwise. A tween starts by itself, first
// moving in the next pass of the Tweens system, and ends with its owner; the handle only configures or stops it.
#pragma once

#include "platform/core/Clock.h"
#include "platform/math/Color.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform {

class Node;
struct TweenState;

enum class Loop { Restart, PingPong };

class Tween {
public:
    static constexpr int Forever = -1;

    /// A handle to no tween.
    Tween() = default;
    /// Calls `apply` with the eased progress, 0 to 1; OutQuad unless set.
    Tween(Owner owner, float seconds, std::function<void(float)> apply, Place place = Place::current());

    Tween& With(Ease ease);
    Tween& Delay(float seconds);
    /// `times` counts every pass, the first too.
    Tween& Repeat(int times, Loop loop = Loop::Restart);
    Tween& InRealTime();
    /// For Tweens::Stop; several may share a name.
    Tween& Named(std::string name);
    /// Runs when the tween reaches its end, not when it is stopped.
    Tween& Then(std::function<void()> action);
    /// Names the node whose place, size or turn it changes, for Tweens::IsMoving. The helpers below name theirs.
    Tween& Moving(const Node& node);

    /// Leaves the value where it is.
    void Stop() const;
    /// Jumps to the end and runs what Then was given.
    void Complete() const;
    bool IsPlaying() const;

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> _state;
};

/// Tweens, pauses and calls on one time line, itself a tween. Tweens put into it follow its time, not their own.
class Sequence : public Tween {
public:
    explicit Sequence(Owner owner, Place place = Place::current());

    /// After all that came before.
    Sequence& Append(const Tween& tween);
    /// Together with the tween that was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Pause(float seconds);
    Sequence& Call(std::function<void()> action);
};

/// Mixes without clamping, so that eases may overshoot.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

inline Color Mix(const Color& from, const Color& to, float t) {
    return t == 1 ? to : Lerp(from, to, t);
}

/// Hands `set` the values from `from` to `to`.
template <class T, class Setter>
Tween TweenValue(Owner owner, T from, T to, float seconds, Setter set, Place place = Place::current()) {
    return Tween(
        owner, seconds, [=](float t) { set(Mix(from, to, t)); }, place);
}

/// The same from whatever `get` gives when the tween begins to move, which is after its delay.
template <class T, class Getter, class Setter>
Tween TweenTo(Owner owner, Getter get, Setter set, T to, float seconds, Place place = Place::current()) {
    auto apply = [=, from = std::optional<T>()](float t) mutable {
        if (!from) from = get();
        set(Mix(*from, to, t));
    };
    return Tween(owner, seconds, std::move(apply), place);
}

// These end with the node.

Tween MoveTo(Node& node, Vec3 position, float seconds);
Tween MoveLocalTo(Node& node, Vec3 localPosition, float seconds);
Tween ScaleTo(Node& node, Vec3 localScale, float seconds);
Tween ScaleTo(Node& node, float localScale, float seconds);
/// Along the shorter arc.
Tween RotateLocalTo(Node& node, Quat localRotation, float seconds);
/// Turns by Euler angles about the node's own axes; they may exceed a full turn.
Tween RotateBy(Node& node, Vec3 degrees, float seconds);
/// Jitters the local position by up to `strength` on each axis, dying away, and ends where it began.
Tween Shake(Node& node, Vec3 strength, float seconds, float shakesPerSecond = 14);

class Tweens : public System {
public:
    void Stop(std::string_view name);
    void Complete(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    /// Whether a tween that names the node is under way: past its delay, and neither at its end nor stopped; one held
    /// by a time scale of 0 is still under way. One that repeats forever does not count: its node never comes to rest.
    bool IsMoving(const Node& node) const;

    void OnAdvance() override;

private:
    friend class Tween;

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace Platform
