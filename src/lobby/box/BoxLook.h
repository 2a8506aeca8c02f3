#pragma once

namespace Tessaro {

/// The look of a reward box, also known as `GachaBoxOpenEffectController::BoxType`.
enum class BoxLook { PAPER, BRONZE, SILVER, GOLD, RAINBOW };

} // namespace Tessaro
