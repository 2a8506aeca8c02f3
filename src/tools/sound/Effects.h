#pragma once

#include "tools/sound/Samples.h"

namespace Tessaro::Content {

/// Synthesises the recipes that docs/content.md describes, by the name of each effect.
std::map<std::string, Samples> SynthesiseEffects(const std::string& recipes);

} // namespace Tessaro::Content
