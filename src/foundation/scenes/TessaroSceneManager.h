#pragma once

#include "foundation/Singleton.h"
#include "foundation/scenes/SceneName.h"

namespace Tessaro {

/// Changes scenes by way of the loader scene, and resets the whole game. It outlives scenes and resets.
class TessaroSceneManager : public Singleton<TessaroSceneManager> {
public:
    /// What the loader scene is to load next.
    SceneName LoadScene = SceneName::Splash;

    void ChangeScene(SceneName scene);
    /// Does nothing: every change goes through the loader scene.
    void ChangeSceneAsync(SceneName) {}

    /// Empties the preferences and the database, then restarts.
    void ResetScene();
    /// Destroys the pools and the managers, and opens the splash scene.
    static void Restart();
    /// Destroys the managers that the splash scene creates anew, and stops the server clock's timers.
    static void DestoryDontDestoryObject();

private:
    void OnCreate() override;
};

} // namespace Tessaro
