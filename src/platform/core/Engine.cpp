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

#include <malloc.h>

namespace Platform {
namespace {

constexpr int LargeBlockBytes = 256 * 1024;

} // namespace

void Detail::ThrowMissingSystem(const std::type_info& type) {
    throw std::logic_error("The engine has no " + TypeName(type));
}

Engine::Engine(std::uint64_t seed) {
    if (TryUse<Clock>()) throw std::logic_error("Another engine is still running");
    // Pictures and their copies for the renderer are large and come and go with scenes. Blocks of this size and more
    // are taken from the system and given back when freed; left to its own rule, the allocator raises this bar after
    // the first such block is freed, and later ones settle in the heap and leave holes there that it cannot return.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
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
    if (Use<SceneLoader>().SwitchIfDue()) {
        RunPhase(&System::OnSceneChanged);
        // The allocator would keep what the old scene freed, and the process would stay as big as its biggest moment.
        malloc_trim(0);
    }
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
