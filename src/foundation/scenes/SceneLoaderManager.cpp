/*
 * Waits briefly, starts loading the scene held in TessaroSceneManager, then passes the progress to
 * the tip widget once a frame until the load is done. The target must be set before this scene
 * opens, as ChangeScene does.
 */
#include "foundation/scenes/SceneLoaderManager.h"

#include "foundation/CDebug.h"
#include "foundation/scenes/LoadingTipComponent.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "platform/core/Format.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneLoader.h"

namespace Tessaro {

void SceneLoaderManager::OnCreate() {
    CDebug::Log(Format("SceneLoaderManager : {0}", TessaroSceneManager::Instance()->LoadScene));
}

void SceneLoaderManager::OnStart() {
    Run(LoadTarget());
}

Routine SceneLoaderManager::LoadTarget() {
    constexpr double PauseSeconds = 0.3;
    co_await Seconds(PauseSeconds);
    // The target is read after the pause, not before it.
    const auto load = Use<SceneLoader>().LoadInBackground(static_cast<int>(TessaroSceneManager::Instance()->LoadScene));
    while (!load->done) {
        _loadingTipComponent->SetProgress(load->progress);
        co_await NextFrame();
    }
}

} // namespace Tessaro
