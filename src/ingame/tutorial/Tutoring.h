// The tutorials. Three lead a new player through the game: the basic one (its own scene, then a ride on the first
// road), the booster tutorial (inside a race on the third road) and the garage tutorial. Each has one controller that
// owns its pages; the bike, the race manager and the pages report to it through ITutorialInterface. Guides freeze the
// ride by the time scale, so whatever they wait for runs in real time, and every way out sets the scale to 1.
// This header holds the moves that all of them share.
#pragma once

#include "foundation/Prelude.h"
#include "foundation/audio/AudioItem.h"
#include "platform/core/Routine.h"

namespace Platform {
class Button;
class Label;
} // namespace Platform

namespace Tessaro {
struct BikeAssembly;
struct EnvironmentLightConfig;
namespace Bike {
class BikeController;
}
} // namespace Tessaro

namespace Tessaro::Ui::Tutorial {

/// The ramp's targets. The scale itself never passes 1, so aiming beyond it only makes the way there short.
inline constexpr float FrozenScale = 0;
inline constexpr float ResumeScale = 5;

/// Moves the time scale toward `targetScale` for one real second and then runs `action`, if there is one. It ends at
/// once, without the action, when the scale is there already.
Routine StartTimeScale(float targetScale, std::function<void()> action = {});

/// Activates an inactive node and triggers its animator's "Show".
void Show(Node& node);
void Hide(Node& node);

inline Node& NodeOf(Node& node) {
    return node;
}
inline Node& NodeOf(const Component& component) {
    return component.GetNode();
}

/// For handles of nodes and components; empty ones are passed over.
template <class... T>
void Show(const Ref<T>&... things) {
    ((things ? Show(NodeOf(*things)) : void()), ...);
}
template <class... T>
void Hide(const Ref<T>&... things) {
    ((things ? Hide(NodeOf(*things)) : void()), ...);
}

/// Writes the text of a string key, which may stress words by markup.
void SetText(const Ref<Label>& label, const std::string& id);
/// Writes a mission's progress, its target in red.
void SetCount(const Ref<Label>& label, int count, int target);

/// Runs `action` on every click, after the sound.
void OnPress(Owner owner, const Ref<Button>& button, std::function<void()> action,
             AudioItem sound = AudioItem::BUTTON_CLICK_1);

/// Tells the server that a tutorial is over, and lights the mail badge if a reward comes of it. Nothing is retried.
void SendCompletion(const std::string& tutorialId, bool skip);

/// For a scene that has no race: the first road's light.
void ApplyLight(const EnvironmentLightConfig& light);
/// For a scene that has no race: the player's bike and rider, which roll in and then raise `GameEvent::Ready`.
Bike::BikeController& RollInPlayersBike(const BikeAssembly& assembly);

} // namespace Tessaro::Ui::Tutorial
