#pragma once

#include "tools/content/Text.h"

namespace Tessaro::Content {

/// Writes an archive. A source is one entry under its file name, except that a "*.entries.json" source maps the names
/// of many entries to their documents. Throws when a name comes twice.
void WriteBundle(const Path& archive, const std::vector<Path>& sources);

} // namespace Tessaro::Content
