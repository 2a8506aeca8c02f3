#pragma once

namespace Tessaro {

/// How well a curve was ridden.
enum class DriftEvaluation { OOPS, SO_CLOSE, NICE, AWESOME, PERFECT };

} // namespace Tessaro
