/*
 * Reduces the node's animator to the first state of its controller, with one event left to mark
 * the end. Play starts that state, and its event or the StartCloser clock leads to OnFinished,
 * which tells the owner.
 */
#include "ingame/hud/DriftEvaluationUiEffectController.h"

#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Tessaro {
namespace {

constexpr const char* FinishedEvent = "OnFinished";
constexpr int CheckerPasses = 10;
constexpr float CheckerPause = 0.3f;

const AnimatorState& DefaultState(const Animator& animator) {
    return animator.Controller().States().at(0);
}

} // namespace

void DriftEvaluationUiEffectController::OnCreate() {
    auto& animator = GetNode().Require<Animator>();
    AnimatorState state = DefaultState(animator);
    // Only the time of the first event is kept, because the handler below ignores the event's name
    // and would report an end for each one. With events at 0.8 and 1.2 seconds, only 0.8 remains.
    // A clip without events throws here.
    state.clip.events = {{state.clip.events.at(0).time, FinishedEvent}};
    animator.SetController(AnimatorController({std::move(state)}));
    animator.EventRaised.Subscribe(*this, [this](const std::string&) { OnFinished(); });
}

void DriftEvaluationUiEffectController::Play() {
    auto& animator = GetNode().Require<Animator>();
    animator.Play(DefaultState(animator).name);
}

Routine DriftEvaluationUiEffectController::StartCloser() {
    co_await Seconds(Duration);
    OnFinished();
}

Routine DriftEvaluationUiEffectController::Checker() {
    for (int pass = 0; pass < CheckerPasses; ++pass) {
        for (int index = 0; const Clip::TimedEvent& event : DefaultState(GetNode().Require<Animator>()).clip.events)
            Log::Error(Format("CHECK[{0}] : {1}", index++, event.name));
        co_await Seconds(CheckerPause);
    }
}

} // namespace Tessaro
