#pragma once

#include "platform/core/BuildSettings.h"

namespace Tessaro {

/// The settings that this build was configured with; see cmake/Settings.cmake.
Platform::BuildSettings ConfiguredSettings();

} // namespace Tessaro
