// The layouts that the race's canvas is put together from.
#pragma once

#include "art/ui/Kit.h"

namespace Tessaro {
class ControlHub;
class InGameEffectController;
class UserInputController;
} // namespace Tessaro

namespace Tessaro::Scenes {

/// Three, two, one and go, a second apart. It removes itself afterwards.
Template CountDownTemplate(TimeBase timeBase);

void BuildBriefing(Node& root);
void BuildHud(Node& root, ControlHub& controls);
/// Gives the race its five drift-grade pop-ups, which it shows under `parent`.
void SetDriftGrades(InGameEffectController& effects, Node& parent);
void BuildPausePanel(Node& root, UserInputController& input);

} // namespace Tessaro::Scenes
