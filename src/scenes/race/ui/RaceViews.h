// The layouts that the race's canvas is put together from.
#pragma once

#include "art/ui/Kit.h"

namespace Tessaro {
class UserInputController;
} // namespace Tessaro

namespace Tessaro::Scenes {

/// Three, two, one and go, a second apart. It removes itself afterwards.
Template CountDownTemplate(TimeBase timeBase);

void BuildBriefing(Node& root);
void BuildPausePanel(Node& root, UserInputController& input);

} // namespace Tessaro::Scenes
