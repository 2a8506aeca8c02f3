/*
 * Populates the course as it grows. A block offered to SpawnEnemy first clears out riders left
 * behind, then has to pass a limit and a random draw before Spawn splits the road into lanes and
 * CreateEnemy builds a rider for each. Init must run before any of this, since it makes the group
 * node that the riders are attached to.
 */
#include "race/course/EnemyManager.h"

#include "foundation/assets/AssetManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BodyRig.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "race/course/AbsMapBlockManager.h"
#include "race/course/EnemyController.h"

#include <utility>

namespace Tessaro {

namespace {

constexpr const char* RiderId = "E001";
constexpr int MostAbreast = 3;

} // namespace

void EnemyManager::Init() {
    Clear();
    _group = GetNode().AddChild(ENEMY_GROUP);
}

void EnemyManager::Clear() {
    _enemies.clear();
    _enemyIndex = 0;
    // Destroys the riders along with their parent. The exchange empties the reference, so a second
    // Clear finds nothing to destroy.
    if (_group) std::exchange(_group, nullptr)->Destroy();
}

void EnemyManager::SpawnEnemy(AbsMapBlockManager& mapBlockManager, int blockIndex) {
    const float distance = mapBlockManager.PathManager->GetDistance(blockIndex);
    RemoveRidersBehind(mapBlockManager, distance - DestroyDistance);
    // Tested once for the whole batch: with a limit of 4 and 4 alive, up to three more may still
    // start.
    if (MaxEnemyCount.Evaluate(distance) < _enemies.size()) return;
    if (Use<Random>().Chance(SpawnRatio)) Spawn(mapBlockManager, blockIndex, distance);
}

void EnemyManager::Spawn(AbsMapBlockManager& mapBlockManager, int blockIndex, float distance) {
    const auto units = mapBlockManager.PathManager->GetPathUnitsAsBlockIndex(blockIndex);
    const int most = static_cast<int>(std::ceil(EnemyCountAtOneTime.Evaluate(distance)));
    // A curve value of 1.2 allows two riders, and 0 allows none.
    const int count = std::min(Use<Random>().Range(1, MostAbreast + 1), most);
    if (count <= 0 || units.empty()) return;

    // Two riders between -3.5 and 3.5 get the lanes -3.5 to 0 and 0 to 3.5.
    const float laneWidth = (LimitRightSide - LimitLeftSide) / count;
    for (int lane = 0; lane < count; ++lane) {
        const float left = LimitLeftSide + laneWidth * lane;
        const float right = left + laneWidth;
        const float offset = Use<Random>().Range(left, right);
        _enemies.emplace_back(
            CreateEnemy(mapBlockManager, blockIndex, units.front().CenterPosition, left, right, offset));
    }
}

EnemyController& EnemyManager::CreateEnemy(AbsMapBlockManager& mapBlockManager, int blockIndex, Vec3 initPosition,
                                           float limitLeftSide, float limitRightSide, float spawnPositionRatio) {
    const Ref<Node> rider = AssetManager::Instance()->GetGamePrefab(GameAssetType::Enemy, RiderId, false);
    // The number keeps names apart, which the riders rely on to time their contacts by name.
    rider->SetName(Format("{0}-{1}", ENEMY, _enemyIndex++));
    rider->SetParent(_group.Get());

    EnemyController& enemy = rider->Require<EnemyController>();
    // Looked up before the character joins the tree with an Animator of its own.
    enemy.BikeAnimator = rider->GetInTree<Animator>();
    const Node& character = Instantiate(Use<Random>().Pick(EnemyCharacterPrefabs), rider->Find(MODEL_GROUP));
    enemy.AnimationController = AnimationController;
    enemy.CharacterAnimator = character.GetInTree<Animator>();
    enemy.BodyIK = character.GetInTree<BodyRig>();
    enemy.MapBlockManager = mapBlockManager;
    enemy.IKHandlePositionPrefab = IKHandlePositionPrefabs.at(static_cast<std::size_t>(enemy.HandleType));

    enemy.InitBlockIndex = blockIndex;
    enemy.InitPosition = initPosition;
    enemy.SpawnPositionRatio = spawnPositionRatio;
    enemy.MaxSpeed = Use<Random>().Range(MaxSpeedMinValue, MaxSpeedMaxValue);
    enemy.LimitLeftSide = limitLeftSide;
    enemy.LimitRightSide = limitRightSide;

    enemy.Init();
    enemy.StartBike();
    return enemy;
}

void EnemyManager::RemoveRidersBehind(const AbsMapBlockManager& mapBlockManager, float distance) {
    std::erase_if(_enemies, [&](const Ref<EnemyController>& enemy) {
        const float reached = mapBlockManager.PathManager->GetDistance(enemy->CurBlockIndex);
        // CurBlockIndex may be a block that is not built yet, whose distance is -1; such a rider
        // is at the front and stays.
        if (reached <= 0 || reached >= distance) return false;
        enemy->GetNode().Destroy();
        return true;
    });
}

} // namespace Tessaro
