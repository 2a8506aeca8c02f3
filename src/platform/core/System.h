#pragma once

#include "platform/core/Object.h"

#include <typeinfo>

namespace Platform {

/// A service of the running Engine, reached through Use<T>(). The phases below are in the order of a frame; within a
/// phase, systems run in the order they were added.
class System : public Object {
public:
    /// Hand over what other threads and the network have finished.
    virtual void OnBeginFrame() {}
    virtual void OnInput() {}
    /// Once per fixed step, after the components' step code.
    virtual void OnSimulate() {}
    /// After the components' frame code: routines, timers, tweens.
    virtual void OnAdvance() {}
    /// Animation and IK. From here until drawing ends, interpolated nodes stand between two steps.
    virtual void OnAnimate() {}
    /// After the components' late frame code: cameras, layout, sound.
    virtual void OnPrepareDraw() {}
    /// Only in frames that are drawn.
    virtual void OnDraw() {}

    /// A new scene has been built and the old one is gone: a cache may let go of what only the old one used.
    virtual void OnSceneChanged() {}

    /// Block until pending background work can be handed over; a run on the virtual clock calls it between frames.
    virtual void Settle() {}
    /// The engine is ending: every node is gone, every system still stands.
    virtual void OnShutdown() {}
};

namespace Detail {

/// Filled and emptied by the Engine.
template <class T>
inline T* RunningSystem = nullptr;

[[noreturn]] void ThrowMissingSystem(const std::type_info& type);

} // namespace Detail

/// The one door to the platform: the running engine's system of that type. Throws when there is none.
template <class T>
T& Use() {
    if (!Detail::RunningSystem<T>) Detail::ThrowMissingSystem(typeid(T));
    return *Detail::RunningSystem<T>;
}

/// As Use, but null when there is none.
template <class T>
T* TryUse() {
    return Detail::RunningSystem<T>;
}

} // namespace Platform
