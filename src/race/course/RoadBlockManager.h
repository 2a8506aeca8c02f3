#pragma once

#include "race/course/AbsMapBlockManager.h"

namespace Platform {
class Pool;
}

namespace Tessaro {

class RoadInfo;

/// The course of a road stage. The track's blocks exist from the start; each is switched on as the rider nears it and
/// borrows its art from a pool until it is switched off.
class RoadBlockManager : public AbsMapBlockManager {
public:
    static constexpr const char* RoadBlockPoolName = "road_block_pool";

    // Set by the template.
    int LimitGoldCount = 100;
    int MaxObstacleCount = 10;
    /// How many blocks are switched on, without items or rivals, when the course is built.
    int InitBlockCount = 5;
    /// When set, it is ridden in place of the level's own track.
    Template TrackPrefab;

    void CreateMap(const Payload& param) override;
    void DeleteMap(const Payload& param) override;
    bool IsGoldSpawnable() const override { return _spawnedGoldCount < LimitGoldCount; }
    bool IsObstacleSpawnable() const override { return _spawnedObstacleCount < MaxObstacleCount; }

    /// The loaded track, whose root carries the RoadInfo; empty when there is none.
    Ref<Node> GetTrack() const { return _track; }
    Pool& RoadBlockPool() const;

protected:
    void OnDestroy() override;

    void Init() override;
    Population CoursePopulation() const override;
    void SpawnBlock(bool isInit) override;
    bool DespawnBlock() override;
    void DeactiveBlock(BlockController& block) override;
    void RemoveAllSpawnedBlocks() override;

private:
    struct BorrowedArt {
        Ref<BlockController> block;
        Ref<Node> art;
    };

    bool IsLoop() const;
    void ActivateRoad(BlockController& block, bool spawnItems);
    BlockController& SetRoadBlock(BlockController& block);
    void ClearRoadAfterGuide(const BlockController& block);
    void AddCurveTriggers(BlockController& block);
    void ReturnArt(const BorrowedArt& borrowed);
    void SpawnRivals();

    Ref<Node> _track;
    Ref<RoadInfo> _roadInfo;
    /// Counts on past the end of a looping track.
    int _lastActivatedBlockIndex = 0;
    Ref<Node> _startPointObject;
    Ref<Node> _finishLineObject;
    /// Switched on since the last curve signal.
    float _curveLength = 0;
    /// No block that begins before this many metres gets obstacles.
    float _clearUntil = 0;
    std::vector<BorrowedArt> _spawnedBlocksAsPool;
};

} // namespace Tessaro
