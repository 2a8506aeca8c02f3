#include "foundation/scenes/TessaroSceneManager.h"

#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/core/Pool.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneTree.h"

// The reset reaches up into the game's data.
#include "data/CTime.h"
#include "data/db/TessaroDatabase.h"

namespace Tessaro {

namespace {

/// The objects that outlive scenes and that the splash scene makes anew.
constexpr std::string_view RecreatedObjects[] = {
    "ModelManager", "UserDataManager", "AchievementManager", "MissionManager", "NetworkController",
    "Login",        "AdsManager",      "BoxItemController",  "LogForwarder",
};

void Open(SceneName scene) {
    Use<SceneLoader>().Load(static_cast<int>(scene));
}

} // namespace

void TessaroSceneManager::OnCreate() {
    Singleton::OnCreate();
    GetNode().KeepAcrossScenes();
}

void TessaroSceneManager::ChangeScene(SceneName scene) {
    LoadScene = scene;
    Open(SceneName::SceneLoader);
}

void TessaroSceneManager::ResetScene() {
    TessaroPref::InitAll();
    // A disk that refuses the reset must not leave the player in a game without an account.
    Guarded(Place::current(), [] { TessaroDatabase::Instance().ResetAll(); });
    Restart();
}

void TessaroSceneManager::Restart() {
    Use<Pools>().DestroyAll();
    DestoryDontDestoryObject();
    // The splash scene waits in game time, and a reset can arrive while the game is paused.
    Use<Clock>().SetTimeScale(1);
    Open(SceneName::Splash);
}

void TessaroSceneManager::DestoryDontDestoryObject() {
    for (Node* root : Use<SceneTree>().Roots())
        if (std::ranges::count(RecreatedObjects, root->Name())) root->Destroy();
    if (const auto player = BikeAudioPlayer::Instance()) player->GetNode().Destroy();
    CTime::Instance().InitTimers();
}

} // namespace Tessaro
