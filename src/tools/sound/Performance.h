#pragma once

#include "tools/sound/Samples.h"
#include "tools/sound/Score.h"

namespace Tessaro::Content {

/// Plays a score on a sound font, as a loop without a seam at the loudness that all music shares. `scratch` names
/// the working files, which are removed again.
Samples Perform(const Score& score, const Path& soundFont, const Path& scratch);

} // namespace Tessaro::Content
