#pragma once

#include "tools/content/SpriteSource.h"

namespace Tessaro::Content {

/// Packs the sprites into PNG pages beside `index`, and writes to `index` where each sprite lies.
void WriteSpritePages(const Path& index, const SpriteSource& source);

/// Merges the indexes of all sources into the one that the game reads. Throws when a path comes twice.
void MergeSpriteIndexes(const Path& merged, const std::vector<Path>& indexes);

} // namespace Tessaro::Content
