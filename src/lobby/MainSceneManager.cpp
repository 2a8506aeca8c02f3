/*
 * Prepares the menu scene in two steps: creation adds the model and asset managers if they do not
 * exist yet, and the start then informs the achievements and sets up the menu's sound.
 */
#include "lobby/MainSceneManager.h"

#include "data/models/ModelManager.h"
#include "foundation/CDebug.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/audio/BikeAudioPlayer.h"
#include "platform/reactive/Timers.h"
#include "race/achievements/AchievementManager.h"

namespace Tessaro {

void MainSceneManager::OnCreate() {
    if (!ModelManager::InstanceExists()) Node::Create("ModelManager").Add<ModelManager>();
    if (!AssetManager::InstanceExists()) Node::Create("AssetManager").Add<AssetManager>();
    CDebug::Log("MainSceneManager Awake");
}

void MainSceneManager::OnStart() {
    if (const auto achievements = AchievementManager::Instance()) achievements->GameStart();
    // The player is looked up when the timer fires, not when it is set.
    After(this, 0, [] {
        if (const auto player = BikeAudioPlayer::Instance()) player->InitMainMenu();
    });
}

} // namespace Tessaro
