#pragma once

#include "foundation/Prelude.h"
#include "platform/math/Curve.h"

namespace Tessaro {

class AbsMapBlockManager;
class BikeAnimationController;
class EnemyController;

/// Puts rival riders on new blocks, limits their number, and removes those left far behind.
class EnemyManager : public Component {
public:
    static constexpr const char* ENEMY = "enemy";
    static constexpr const char* ENEMY_GROUP = "enemies";
    static constexpr const char* MODEL_GROUP = "Models";

    // Set by the template.
    /// A rider's top speed is drawn between these, in m/s.
    float MaxSpeedMinValue = 10;
    float MaxSpeedMaxValue = 35;
    /// The chance that an offered block gets riders.
    float SpawnRatio = 0.5f;
    /// By distance: none are added while more than this many are alive.
    Curve MaxEnemyCount;
    /// By distance: the most that start side by side.
    Curve EnemyCountAtOneTime;
    Ref<BikeAnimationController> AnimationController;
    /// By BikeHandleType.
    std::vector<Template> IKHandlePositionPrefabs;
    std::vector<Template> EnemyCharacterPrefabs;
    /// How far behind the newest block a rider is removed.
    float DestroyDistance = 200;
    /// The edges of the lanes, in metres from the centre line.
    float LimitLeftSide = -3.5f;
    float LimitRightSide = 3.5f;

    void Init();
    void Clear();
    /// Offers a new block.
    void SpawnEnemy(AbsMapBlockManager& mapBlockManager, int blockIndex);
    /// Starts up to three riders on the block, each in a lane of its own.
    void Spawn(AbsMapBlockManager& mapBlockManager, int blockIndex, float distance);
    EnemyController& CreateEnemy(AbsMapBlockManager& mapBlockManager, int blockIndex, Vec3 initPosition,
                                 float limitLeftSide, float limitRightSide, float spawnPositionRatio);

    const std::vector<Ref<EnemyController>>& Enemies() const { return _enemies; }

protected:
    void OnDestroy() override { Clear(); }

private:
    void RemoveRidersBehind(const AbsMapBlockManager& mapBlockManager, float distance);

    std::vector<Ref<EnemyController>> _enemies;
    Ref<Node> _group;
    /// The number in the next rider's name.
    int _enemyIndex = 0;
};

} // namespace Tessaro
