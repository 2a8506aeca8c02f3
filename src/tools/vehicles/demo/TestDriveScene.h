#pragma once

#include "platform/core/Node.h"

namespace Halvoss {

/// The motorbike and the quad on the proving ground, driven by keys or by on-screen buttons.
void BuildKeyboardTestDrive(Platform::Node& root);
void BuildTouchTestDrive(Platform::Node& root);

} // namespace Halvoss
