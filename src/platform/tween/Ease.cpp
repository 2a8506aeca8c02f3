/*
 * Bends an even progress into an easing curve by running the matching Tweeny curve from 0 to 1. At
 * t = 0.5, for example, `InQuad` gives 0.25 and `OutQuad` 0.75.
 */
#include "platform/tween/Ease.h"

// Tweeny relies on this one without including it.
#include <cstdint>

#include <tweeny/tweeny.h>

namespace Platform {

float Eased(Ease ease, float t) {
    // The ends are answered before any curve runs, so a finished tween lands exactly on its target
    // whatever the curve's formula yields there.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using tweeny::easing;
    // Generic because each Tweeny curve is a type of its own.
    const auto by = [t](auto curve) { return curve.run(t, 0.0f, 1.0f); };
    switch (ease) {
    // Linear progress needs no curve and leaves the switch for the plain `t` below.
    case Ease::Linear: break;
    case Ease::InSine: return by(easing::sinusoidalIn);
    case Ease::OutSine: return by(easing::sinusoidalOut);
    case Ease::InOutSine: return by(easing::sinusoidalInOut);
    case Ease::InQuad: return by(easing::quadraticIn);
    case Ease::OutQuad: return by(easing::quadraticOut);
    case Ease::InOutQuad: return by(easing::quadraticInOut);
    case Ease::InCubic: return by(easing::cubicIn);
    case Ease::OutCubic: return by(easing::cubicOut);
    case Ease::InOutCubic: return by(easing::cubicInOut);
    case Ease::InQuart: return by(easing::quarticIn);
    case Ease::OutQuart: return by(easing::quarticOut);
    case Ease::InExpo: return by(easing::exponentialIn);
    case Ease::OutExpo: return by(easing::exponentialOut);
    case Ease::InBack: return by(easing::backIn);
    case Ease::OutBack: return by(easing::backOut);
    case Ease::InOutBack: return by(easing::backInOut);
    case Ease::OutElastic: return by(easing::elasticOut);
    case Ease::InBounce: return by(easing::bounceIn);
    case Ease::OutBounce: return by(easing::bounceOut);
    }
    return t;
}

} // namespace Platform
