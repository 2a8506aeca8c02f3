#pragma once

namespace Tessaro::Scenes {

void RegisterTutorialScene();

} // namespace Tessaro::Scenes
