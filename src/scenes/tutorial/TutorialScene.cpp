#include "scenes/tutorial/TutorialScene.h"

#include "foundation/scenes/TessaroSceneManager.h"
#include "platform/core/SceneLoader.h"

namespace Tessaro::Scenes {

void RegisterTutorialScene() {
    const auto goOnToMenu = [](Node&) { TessaroSceneManager::Instance()->ChangeScene(SceneName::Menu); };
    Use<SceneLoader>().Register(static_cast<int>(SceneName::Tutorial), {"Tutorial", goOnToMenu});
}

} // namespace Tessaro::Scenes
