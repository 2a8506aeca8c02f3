#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// The templates that close a course of one theme at both ends.
struct ThemeMapConfig {
    /// Has a child "In" whose children "Center" and "Right" mark its entry.
    Template StartBlockPrefab;
    Template FinishBlockPrefab;
    Template BackBlockPrefab;
};

} // namespace Tessaro
