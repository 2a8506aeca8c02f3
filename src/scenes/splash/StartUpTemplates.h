#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Scenes {

void BuildAudioPlayer(Node& root);
void BuildLogForwarder(Node& root);
/// The pool of the message pop-up and the spinner.
void BuildUiPool(Node& root);
/// One small mesh for each kind of surface that the game draws.
void BuildShaderVariants(Node& root);

void BuildForceUpdatePanel(Node& root);
void BuildServerCheckPanel(Node& root);

} // namespace Tessaro::Scenes
