// A course is a chain of road blocks, built a little ahead of the rider and taken down behind. Lengths are metres
// along the centre line, and every course starts at the origin heading +z. A race scene has one course builder; it
// owns the blocks, the item patterns and the rivals, and the bus tells it when to build, stream and tear down. The
// subclass decides which block comes next, counts the built length and removes blocks.
#pragma once

#include "foundation/BaseController.h"
#include "foundation/MapConstants.h"
#include "foundation/Payload.h"
#include "platform/math/Curve.h"
#include "race/course/EnvironmentLightConfig.h"
#include "race/course/PathManager.h"
#include "race/course/ThemeMapConfig.h"

#include <array>
#include <deque>

namespace Tessaro {

class BlockController;
class EnemyManager;
class SpawnItemPatterns;

class AbsMapBlockManager : public BaseController {
public:
    template <class T>
    using PerTheme = std::array<T, MapConstants::ThemeCount>;

    struct MapBlocks {
        std::vector<Template> prefabs;
    };

    struct ObstacleInfo {
        std::vector<Template> prefabs;

        const Template& GetRandomPrefabs() const;
    };

    /// What fills a course. An empty template means none of that kind.
    struct Population {
        /// Both carry a SpawnItemPatterns.
        Template goldPatterns;
        Template obstaclePatterns;
        /// Carries an EnemyManager.
        Template enemyManager;
    };

    // Set by the template.
    Ref<Tessaro::PathManager> PathManager;
    /// The subclass may change these two for each course.
    MapConstants::THEME Theme = MapConstants::THEME::HUMMINGBIRD;
    /// Seconds that full health lasts at durability 1, by run distance.
    Curve ReduceHealthCurve;
    PerTheme<ThemeMapConfig> ThemeMapConfigs;
    PerTheme<EnvironmentLightConfig> LightConfigs;
    PerTheme<MapBlocks> MapBlockPrefabs;
    PerTheme<ObstacleInfo> ObstacleInfos;
    /// Receives the theme's light; may be null.
    Environment* EnvLight = nullptr;
    Template CheckPointPrefab;
    Template StartCurveColliderPrefab;
    Template EndCurveColliderPrefab;
    Template GoldPrefab;
    Population ScenePopulation;
    float ForwardBufferLength = 100;
    float BackwardRemainLength = 50;

    /// Empty on a course without rivals.
    Ref<Tessaro::EnemyManager> EnemyManager;
    /// Raised when the builder has been reset for a new course.
    Signal<> InitFinishCallback;

    /// The live blocks, oldest first.
    const std::deque<Ref<Node>>& SpawnedBlock() const { return _spawnedBlocks; }

    /// `param` is the level's id.
    virtual void CreateMap(const Payload& param) = 0;
    virtual void DeleteMap(const Payload& param) = 0;
    /// Builds and removes blocks for the run distance in `param`, a float.
    virtual void ManageBlocks(const Payload& param);
    virtual bool IsGoldSpawnable() const = 0;
    virtual bool IsObstacleSpawnable() const = 0;

protected:
    void RegisterEvent() override;
    void UnRegisterEvent() override;

    /// Adds the next block, or group of blocks. `isInit` holds while the course is first built.
    virtual void SpawnBlock(bool isInit) = 0;
    /// Removes the oldest block; false when there is none.
    virtual bool DespawnBlock() = 0;
    virtual void RemoveAllSpawnedBlocks() = 0;
    virtual Population CoursePopulation() const { return ScenePopulation; }

    /// Resets the builder for a new course.
    virtual void Init();
    virtual Node& AddBlock(const Template& source, bool spawnItems);
    /// Places a block at the end of the road. The built length is the subclass's to count.
    Node& AddBlock(const Template& source, bool activate, bool spawnItems);
    /// Takes the newest block back. Lengths stay as they are.
    void RemoveLastBlock();
    virtual void Activate(BlockController& block);
    virtual void DeactiveBlock(BlockController& block);

    Node& CreateStartLine();
    void MoveBackWall();
    void CheckGolds(BlockController& block);
    void CheckObstacles(BlockController& block);
    void AddEndCurveTrigger(BlockController& block, float curveLength);
    /// 0 for a node that is gone or is no block.
    static float LengthOf(const Ref<Node>& block);

    float _accumActivatedLength = 0;
    float _accumDeactivatedLength = 0;
    /// The length that counts as the whole course for the item patterns.
    float _successLength = 3000;
    int _spawnedGoldCount = 0;
    int _spawnedObstacleCount = 0;
    int _accumActivatedBlockCount = 0;
    std::deque<Ref<Node>> _spawnedBlocks;
    /// The parent of the blocks that AddBlock places.
    Ref<Node> _blockGroup;

private:
    void ParkBackWall();
    void ApplyLight();
    void RenewPatterns(Ref<SpawnItemPatterns>& patterns, const Template& source);
    void RenewEnemyManager(const Template& source);
    int SpawnItems(SpawnItemPatterns& patterns, BlockController& block, const Template& item, float height);

    Ref<SpawnItemPatterns> _goldPatterns;
    Ref<SpawnItemPatterns> _obstaclePatterns;
    Ref<Node> _backWall;
    /// Keeps neighbouring blocks from looking alike.
    std::optional<int> _latestBuilding;
};

} // namespace Tessaro
