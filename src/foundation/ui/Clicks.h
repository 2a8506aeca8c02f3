#pragma once

#include "foundation/Prelude.h"
#include "foundation/audio/AudioItem.h"

namespace Platform {
class Button;
}

namespace Tessaro {

/// What a click goes through, in this order, before it acts.
struct ClickRule {
    /// Asked first: a click that it refuses makes no sound and does not start the throttle.
    std::function<bool()> when;
    /// Real seconds for which further clicks are ignored.
    double throttle = 0.5;
    /// `AudioItem::NONE` for none.
    AudioItem sound = AudioItem::BUTTON_CLICK_1;
};

/// Runs `action` on each click of `button` that passes `rule`, until `owner` ends.
Subscription OnClick(Owner owner, const Button& button, std::function<void()> action, ClickRule rule = {},
                     Place place = Place::current());

} // namespace Tessaro
