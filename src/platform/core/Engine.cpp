#include "platform/core/Engine.h"

#include "platform/animation/Animations.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Interpolator.h"
#include "platform/core/LogFeed.h"
#include "platform/core/Pool.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneTree.h"
#include "platform/core/Template.h"
#include "platform/reactive/Timers.h"
#include "platform/reactive/Worker.h"
#include "platform/tween/Tween.h"

namespace Platform {

void Detail::ThrowMissingSystem(const std::type_info& type) {
    throw std::logic_error("The engine has no " + TypeName(type));
}

Engine::Engine(std::uint64_t seed) {
    if (TryUse<Clock>()) throw std::logic_error("Another engine is still running");
    Add<Clock>();
    Add<Random>(seed);
    Add<Worker>();
    Add<LogFeed>();
    Add<Application>();
    Add<Templates>();
    Add<Pools>();
    Add<Routines>();
    Add<Timers>();
    Add<Tweens>();
    Add<Interpolation>();
    Add<Animations>();
    Add<SceneTree>();
    Add<SceneLoader>();
}

Engine::~Engine() {
    Use<SceneTree>().DestroyEverything();
    RunPhase(&System::OnShutdown);
    while (!_systems.empty()) {
        _systems.back().system.reset();
        _systems.back().forget();
        _systems.pop_back();
    }
}

void Engine::RunFrame(double realSeconds, Drawing drawing) {
    SceneTree& tree = Use<SceneTree>();
    Interpolation& interpolation = Use<Interpolation>();

    Use<Clock>().BeginFrame(realSeconds, drawing == Drawing::On);
    RunPhase(&System::OnBeginFrame);
    RunPhase(&System::OnInput);
    RunSteps();
    tree.RunComponents(ComponentPhase::Frame);
    RunPhase(&System::OnAdvance);

    interpolation.ShowBetweenSteps();
    RunPhase(&System::OnAnimate);
    tree.RunComponents(ComponentPhase::LateFrame);
    RunPhase(&System::OnPrepareDraw);
    if (drawing == Drawing::On) RunPhase(&System::OnDraw);
    interpolation.Restore();

    tree.FinishDestruction();
    Use<SceneLoader>().SwitchIfDue();
}

void Engine::Settle() {
    RunPhase(&System::Settle);
}

void Engine::RunSteps() {
    Clock& clock = Use<Clock>();
    while (clock.BeginStep()) {
        Use<Interpolation>().BeforeStep();
        Use<SceneTree>().RunComponents(ComponentPhase::Step);
        RunPhase(&System::OnSimulate);
        Use<Interpolation>().AfterStep();
        clock.EndStep();
    }
}

void Engine::RunPhase(void (System::*phase)()) {
    // By index: a callback may add a system.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        System& system = *_systems[i].system;
        Guarded(typeid(system), [&] { (system.*phase)(); });
    }
}

} // namespace Platform
