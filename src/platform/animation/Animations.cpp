/*
 * Keeps the posers in one list per stage and runs the lists in stage order each frame. Clips run
 * every time, while the later stages wait for a drawn frame.
 */
#include "platform/animation/Animations.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace Platform {

void Poser::OnCreate() {
    Use<Animations>()._stages[static_cast<int>(_stage)].emplace_back(this);
}

void Animations::PoseNow(Node& root) {
    std::vector<Poser*> posers = root.GetAllInTree<Poser>();
    // A stable sort keeps the tree's order among posers of one stage.
    std::ranges::stable_sort(posers, {}, &Poser::_stage);
    for (Poser* poser : posers)
        if (poser->IsEnabled()) poser->OnPose(0);
}

void Animations::OnAnimate() {
    const Clock& clock = Use<Clock>();
    _unseenSeconds += clock.Delta();
    for (auto& posers : _stages) {
        std::erase_if(posers, [](const Ref<Poser>& poser) { return !poser; });
        const bool isClips = &posers == &_stages.front();
        if (!isClips && !clock.IsFrameDrawn()) continue;
        // After undrawn frames of 0.01 and 0.02 seconds and a drawn one of 0.03, clips have
        // received each step by itself, while later stages receive 0.06 at once.
        const float seconds = isClips ? clock.Delta() : _unseenSeconds;
        // By index: a clip's event may create further posers.
        for (std::size_t i = 0; i < posers.size(); ++i) {
            Poser* poser = posers[i].Get();
            if (poser && poser->IsActive()) Guarded(Place::current(), [&] { poser->OnPose(seconds); });
        }
    }
    if (clock.IsFrameDrawn()) _unseenSeconds = 0;
}

} // namespace Platform
