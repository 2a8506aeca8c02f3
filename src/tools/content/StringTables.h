#pragma once

#include "tools/content/Text.h"

namespace Tessaro::Content {

/// Merges sources of "key | English | Korean" lines into eng.txt and kor.txt in `folder`. Throws on a duplicate key and
/// on a line that lacks a language.
void WriteStringTables(const Path& folder, const std::vector<Path>& sources);

} // namespace Tessaro::Content
