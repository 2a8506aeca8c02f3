/*
 * Decides whether a lobby screen may use up this frame's back key, by searching the scene for an
 * open reward box or a message that is not hiding.
 */
#include "lobby/BackKey.h"

#include "foundation/ui/BasicPopupComponent.h"
#include "lobby/box/GachaBoxOpenEffectController.h"
#include "platform/core/SceneTree.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace Tessaro {

bool TakeBackUnlessCovered() {
    Input& input = Use<Input>();
    if (!input.WasPressed(Key::Back)) return false;
    const SceneTree& scene = Use<SceneTree>();
    const bool isCovered =
        scene.FindComponent<GachaBoxOpenEffectController>() ||
        !std::ranges::all_of(scene.FindComponents<BasicPopupComponent>(), &BasicPopupComponent::IsHiding);
    // A covered press is not taken, only refused to this caller.
    return !isCovered && input.TakeBack();
}

} // namespace Tessaro
