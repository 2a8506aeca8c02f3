// The engine runs frames and owns the systems; the SceneTree system owns the nodes, and nodes own their children and
// components. Every other reference is a Ref. Time and chance come from outside: whoever owns the engine says how long
// each frame took, so the same seed, durations and input repeat a run exactly. One engine exists at a time.
#pragma once

#include "platform/core/System.h"

#include <functional>
#include <memory>

namespace Platform {

enum class Drawing { Off, On };

class Engine {
public:
    /// Starts with the core systems: Clock, Random, Worker, LogFeed, Application, Templates, Pools, Routines, Timers,
    /// Tweens, Interpolation, Animations, SceneTree and SceneLoader.
    explicit Engine(std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys every node, then the systems, last added first.
    ~Engine();

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return AddAs<T, T>(std::forward<Args>(args)...);
    }

    /// Adds a `T` that Use finds under both its own type and `Interface`.
    template <class Interface, class T, class... Args>
    T& AddAs(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        Publish<Interface, T>(&added);
        _systems.push_back({std::move(system), [] { Publish<Interface, T>(nullptr); }});
        return added;
    }

    /// One frame that took `realSeconds`: input; fixed steps; frame code; routines, timers and tweens; animation;
    /// late frame code; drawing; destruction.
    void RunFrame(double realSeconds, Drawing drawing = Drawing::On);

    /// Waits for pending jobs and requests, so that their answers arrive in the next frame however slow the machine.
    void Settle();

private:
    struct Entry {
        std::unique_ptr<System> system;
        void (*forget)();
    };

    template <class Interface, class T>
    static void Publish(T* system) {
        Detail::RunningSystem<Interface> = system;
        Detail::RunningSystem<T> = system;
    }

    void RunSteps();
    void RunPhase(void (System::*phase)());

    std::vector<Entry> _systems;
};

} // namespace Platform
