/*
 * Plays changes over time. Each tween is a shared `TweenState` that `Tweens` lists and advances,
 * while `Tween` and `Sequence` are weak handles whose setters do nothing once the state is gone.
 * `AdvanceTo` passes the time to `Seek`, which works out the pass and the progress, calls `apply`
 * and hands the time on to the entries of a sequence. A tween put into a sequence is driven by it
 * from then on and leaves the list at the next advance.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"

#include <limits>

namespace Platform {

// A state's own time counts from its start and includes its delay. The times of entries count from
// the start of a pass, after the sequence's delay.
struct TweenState : Link {
    /// A tween on a sequence's time line.
    struct Entry {
        float start;
        std::shared_ptr<TweenState> tween;
        bool finished = false;
    };

    // The delay counts once, not per pass: a delay of 0.5 and three passes of 2 seconds make 6.5.
    float TotalSeconds() const {
        return passes == Tween::Forever ? std::numeric_limits<float>::infinity()
                                        : delay + seconds * static_cast<float>(passes);
    }

    /// Shows the state at `time` since the start, and says whether that is the end.
    bool Seek(float time) {
        // Nothing is applied during the delay, so a tween that reads its starting value in its
        // first `apply` reads it after the wait.
        if (time < delay) return false;
        begun = true;
        const bool ended = time + static_cast<float>(Clock::Tolerance) >= TotalSeconds();
        const float inPasses = seconds > 0 ? (time - delay) / seconds : 0;
        // With passes of 2 seconds and no delay, time 5 gives 2.5, which is pass 2 at progress
        // 0.5. At the end of three passes, time 6 would give pass 3 at 0, so the end is set to the
        // last pass at 1.
        const int pass = ended ? passes - 1 : static_cast<int>(inPasses);
        const float progress = ended ? 1 : inPasses - static_cast<float>(pass);

        // Odd passes of a ping-pong run backwards: progress 0.25 is shown as 0.75. Two passes thus
        // end at the starting value. Entries are not mirrored.
        if (apply) apply(Eased(ease, loop == Loop::PingPong && pass % 2 ? 1 - progress : progress));
        if (pass != currentPass) RewindEntries(pass);
        SeekEntries(progress * seconds);
        return ended;
    }

    // Plays the old pass to its end first, so entries that a long step jumped over still reach
    // their last state and run their actions. It also keeps `currentPass` for tweens without
    // entries, which `Complete` needs.
    void RewindEntries(int pass) {
        SeekEntries(seconds);
        currentPass = pass;
        for (Entry& entry : entries) {
            entry.finished = false;
            entry.tween->begun = false;
        }
    }

    void SeekEntries(float time) {
        // Callbacks may add entries or stop the sequence. Hence the index, the copy of the entry
        // and the fresh look at size and liveness in each round.
        for (std::size_t i = 0; i < entries.size() && IsLive(); ++i) {
            const Entry entry = entries[i];
            if (entry.finished || !entry.tween->IsLive() || time < entry.start) continue;
            // At the end of the line every entry ends, however the sums of seconds were rounded.
            const float entryTime = time >= seconds ? entry.tween->TotalSeconds() : time - entry.start;
            if (!entry.tween->Seek(entryTime)) continue;
            // Marked before the actions run, so that an action which seeks this sequence again
            // does not end the entry twice. The tween is not cut, since a later pass may replay
            // it.
            entries[i].finished = true;
            entry.tween->RunEndActions();
        }
    }

    void RunEndActions() const {
        for (const auto& action : endActions)
            action();
    }

    void AdvanceTo(float time) {
        if (!IsLive()) return;
        elapsed = time;
        try {
            // Asked again because a callback may have stopped the tween, which then must not run
            // its end actions.
            if (!Seek(time) || !IsLive()) return;
            // Cut before the actions, so that they already find this tween stopped.
            Cut();
            RunEndActions();
        } catch (const std::exception& error) {
            // A failing callback ends its own tween, skips the end actions still to come and lets
            // the other tweens go on.
            Cut();
            Log::Exception(error.what(), place);
        }
    }

    void Complete() {
        // An endless tween has no end to jump to, so it is made to end with the current pass: in
        // pass 4 it gets 5 passes.
        if (passes == Tween::Forever) passes = currentPass + 1;
        AdvanceTo(TotalSeconds());
    }

    // Waiting and endless tweens do not count as moving. A finished entry may still be live for a
    // later pass, so `finished` rules it out.
    bool IsMoving(ObjectId target) const {
        if (!IsLive() || !begun || passes == Tween::Forever) return false;
        return node == target || std::ranges::any_of(entries, [target](const Entry& entry) {
                   return !entry.finished && entry.tween->IsMoving(target);
               });
    }

    std::function<void(float)> apply;
    std::vector<std::function<void()>> endActions;
    std::vector<Entry> entries;
    std::string name;
    /// The node that it moves, if it names one.
    ObjectId node;
    Place place;
    // The length of one pass; for a sequence, the length of its time line.
    float seconds = 0;
    float delay = 0;
    float elapsed = 0;
    // Where `Join` places its tween: the start of the one appended last.
    float lastAppendedAt = 0;
    int passes = 1;
    int currentPass = 0;
    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    TimeBase base = TimeBase::Game;
    bool inSequence = false;
    /// Its delay has passed in this pass of the sequence that holds it, or at all when it stands alone.
    bool begun = false;
};

// Nothing is applied here. The first step comes with a later `OnAdvance`, so setters chained to
// the constructor are in time.
Tween::Tween(Owner owner, float seconds, std::function<void(float)> apply, Place place) {
    const auto state = std::make_shared<TweenState>();
    state->seconds = std::max(seconds, 0.0f);
    state->apply = std::move(apply);
    state->place = place;
    owner.Adopt(state);
    Use<Tweens>()._tweens.push_back(state);
    _state = state;
}

Tween& Tween::With(Ease ease) {
    if (const auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    if (const auto state = _state.lock()) state->delay = seconds;
    return *this;
}

Tween& Tween::Repeat(int times, Loop loop) {
    if (const auto state = _state.lock()) {
        // Counts passes, not extra rounds: 0 and 1 both play once, and a negative number plays
        // without end.
        state->passes = times < 0 ? Forever : std::max(times, 1);
        state->loop = loop;
    }
    return *this;
}

Tween& Tween::InRealTime() {
    if (const auto state = _state.lock()) state->base = TimeBase::Real;
    return *this;
}

Tween& Tween::Named(std::string name) {
    if (const auto state = _state.lock()) state->name = std::move(name);
    return *this;
}

Tween& Tween::Then(std::function<void()> action) {
    if (const auto state = _state.lock(); state && action) state->endActions.push_back(std::move(action));
    return *this;
}

Tween& Tween::Moving(const Node& node) {
    if (const auto state = _state.lock()) state->node = node.Id();
    return *this;
}

// Leaves the value where it is and runs no end actions, unlike `Complete`.
void Tween::Stop() const {
    if (const auto state = _state.lock()) state->Cut();
}

void Tween::Complete() const {
    if (const auto state = _state.lock()) state->Complete();
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && state->IsLive();
}

Sequence::Sequence(Owner owner, Place place) : Tween(owner, 0, {}, place) {}

// Appending A of 1 second, joining B of 2 and appending C puts A and B at 0 and C at 2, since the
// line is as long as its longest entry.
Sequence& Sequence::Append(const Tween& tween) {
    if (const auto state = _state.lock()) state->lastAppendedAt = state->seconds;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    const auto state = _state.lock();
    return state ? Insert(state->lastAppendedAt, tween) : *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    const auto state = _state.lock();
    const auto entry = tween._state.lock();
    if (!state || !entry) return *this;
    if (entry->passes == Forever) throw std::invalid_argument("An endless tween cannot be part of a sequence");
    entry->inSequence = true;
    state->entries.push_back({atSeconds, entry});
    // The length is read here once, so delay and repeats must be set on a tween before it is
    // inserted.
    state->seconds = std::max(state->seconds, atSeconds + entry->TotalSeconds());
    return *this;
}

Sequence& Sequence::Pause(float seconds) {
    if (const auto state = _state.lock()) state->seconds += seconds;
    return *this;
}

// An entry of no length, which ends as soon as the line reaches it. `lastAppendedAt` stays, so a
// `Join` after it still starts with the last appended tween.
Sequence& Sequence::Call(std::function<void()> action) {
    if (const auto state = _state.lock()) {
        const auto call = std::make_shared<TweenState>();
        call->endActions.push_back(std::move(action));
        state->entries.push_back({state->seconds, call});
    }
    return *this;
}

// The bound functions hold a bare pointer to the node, which is also the tween's owner. `Moving`
// names it for `IsMoving`.
Tween MoveTo(Node& node, Vec3 position, float seconds) {
    return TweenTo(node, std::bind_front(&Node::Position, &node), std::bind_front(&Node::SetPosition, &node), position,
                   seconds)
        .Moving(node);
}

Tween MoveLocalTo(Node& node, Vec3 localPosition, float seconds) {
    return TweenTo(node, std::bind_front(&Node::LocalPosition, &node), std::bind_front(&Node::SetLocalPosition, &node),
                   localPosition, seconds)
        .Moving(node);
}

Tween ScaleTo(Node& node, Vec3 localScale, float seconds) {
    const auto set = [&node](Vec3 scale) { node.SetLocalScale(scale); };
    return TweenTo(node, std::bind_front(&Node::LocalScale, &node), set, localScale, seconds).Moving(node);
}

Tween ScaleTo(Node& node, float localScale, float seconds) {
    return ScaleTo(node, Vec3(localScale), seconds);
}

Tween RotateLocalTo(Node& node, Quat localRotation, float seconds) {
    const auto apply = [&node, localRotation, from = std::optional<Quat>()](float t) mutable {
        // Read at the first step and not at creation, so in a sequence the turn starts from where
        // earlier entries left the node.
        if (!from) from = node.LocalRotation();
        node.SetLocalRotation(glm::normalize(glm::slerp(*from, localRotation, t)));
    };
    return Tween(node, seconds, apply).Moving(node);
}

Tween RotateBy(Node& node, Vec3 degrees, float seconds) {
    const auto apply = [&node, degrees, from = std::optional<Quat>()](float t) mutable {
        if (!from) from = node.LocalRotation();
        // Scales the angles instead of blending two rotations, so 360 degrees makes a full turn,
        // where a blend would see equal ends. Multiplying on the right turns about the node's own
        // axes.
        node.SetLocalRotation(*from * FromEuler(degrees * t));
    };
    return Tween(node, seconds, apply).Moving(node);
}

Tween Shake(Node& node, Vec3 strength, float seconds, float shakesPerSecond) {
    // Three rates that share no period look random without drawing on the game's chance.
    const Vec3 radians = Vec3(1, 1.37f, 0.71f) * (2 * Pi * shakesPerSecond * seconds);
    const auto apply = [&node, strength, radians, home = std::optional<Vec3>()](float t) mutable {
        if (!home) home = node.LocalPosition();
        // The sine is 0 at the start and the factor 0 at the end, so the node leaves from and
        // returns to `home`.
        node.SetLocalPosition(*home + strength * glm::sin(radians * t) * (1 - t));
    };
    // The default ease would slow the shaking towards the end.
    return Tween(node, seconds, apply).With(Ease::Linear).Moving(node);
}

void Tweens::Stop(std::string_view name) {
    for (const auto& tween : _tweens)
        if (tween->name == name) tween->Cut();
}

void Tweens::Complete(std::string_view name) {
    // Goes through a copy, because end actions may start tweens and so reallocate the list.
    for (const auto& tween : std::vector(_tweens))
        if (tween->name == name) tween->Complete();
}

bool Tweens::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(_tweens, [&](const auto& tween) { return tween->IsLive() && tween->name == name; });
}

bool Tweens::IsMoving(const Node& node) const {
    // The tweens in a sequence are reached through it.
    return std::ranges::any_of(_tweens, [target = node.Id()](const auto& tween) { return tween->IsMoving(target); });
}

void Tweens::OnAdvance() {
    const Clock& clock = Use<Clock>();
    // Tweens started by this pass's callbacks wait for the next.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // Refers to the state and not to its slot, so it stays valid when a callback makes the
        // list grow. Nothing is erased before the loop is over.
        TweenState& tween = *_tweens[i];
        if (!tween.inSequence) tween.AdvanceTo(tween.elapsed + clock.Delta(tween.base));
    }
    // A sequence keeps its tweens alive through its entries, so they can leave the list. From then
    // on `Stop`, `Complete` and `IsPlaying` no longer find them by name.
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsLive() || tween->inSequence; });
}

} // namespace Platform
