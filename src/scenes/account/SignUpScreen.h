#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Scenes {

/// The template of a SplashSignUpController, for the splash scene's canvas.
void BuildSignUpScreen(Node& root);

} // namespace Tessaro::Scenes
