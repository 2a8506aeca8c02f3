/*
 * Subscribes a handler that owns its rule, action and throttle, so separate OnClick calls throttle
 * separately, even on one button.
 */
#include "foundation/ui/Clicks.h"

#include "foundation/audio/BikeAudioPlayer.h"
#include "platform/reactive/Timers.h"
#include "platform/ui/Button.h"

namespace Tessaro {

Subscription OnClick(Owner owner, const Button& button, std::function<void()> action, ClickRule rule, Place place) {
    Throttle throttle(rule.throttle);
    auto onClick = [throttle, rule = std::move(rule), action = std::move(action)]() mutable {
        // The order matters: a refused click never reaches TryPass.
        if ((rule.when && !rule.when()) || !throttle.TryPass()) return;
        if (rule.sound != AudioItem::NONE) PlaySound(rule.sound);
        action();
    };
    return button.Clicked.Subscribe(owner, std::move(onClick), place);
}

} // namespace Tessaro
