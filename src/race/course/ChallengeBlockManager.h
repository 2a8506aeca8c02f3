#pragma once

#include "race/course/AbsMapBlockManager.h"

namespace Tessaro {

/// The endless course of a challenge. It grows by groups: a fixed intro, a random run of curves, and a fixed outro.
class ChallengeBlockManager : public AbsMapBlockManager {
public:
    struct BlockIndexInfo {
        int angle = 0;
        int length = 0;
        /// Opens the curve in an intro, and closes it in an outro.
        bool isSignalBlock = false;
    };

    // Set by the template.
    int StraightCountOnStart = 3;
    /// Degrees; limits a group's summed turn, and a run of curves in one direction.
    float MaxCurveAngle = 180;
    /// A block that is flagged as a checkpoint.
    Template CheckPointRoadBasePrefab;
    /// The most curved blocks in a group, by the built length.
    Curve SeqCurveBlockMaxCount;
    std::vector<BlockIndexInfo> IntroGroups;
    std::vector<BlockIndexInfo> OutroGroups;

    void CreateMap(const Payload& param) override;
    /// Does nothing: the next CreateMap clears the course.
    void DeleteMap(const Payload&) override {}
    bool IsGoldSpawnable() const override { return true; }
    bool IsObstacleSpawnable() const override { return true; }

    bool NeedCheckPoint(float curGroupLength) const;

protected:
    void OnCreate() override;

    void Init() override;
    void SpawnBlock(bool isInit) override;
    bool DespawnBlock() override;
    void RemoveAllSpawnedBlocks() override;
    Node& AddBlock(const Template& source, bool spawnItems) override;

private:
    struct CurvedBlock {
        Template source;
        float angle;
    };

    /// The running figures of the group being built.
    struct Group {
        /// Metres since the last checkpoint, as far as they lie in this group.
        float sinceCheckPoint = 0;
        float curveLength = 0;
        int curveCount = 0;
    };

    void OnFrame() override;

    void AddIntro(Group& group);
    void SwapInCheckPoint(Group& group);
    void AddCurves(Group& group);
    void AddCurve(Group& group, const Template& source);
    void AddOutro(Group& group);
    BlockController& AddFixedBlock(Group& group, const BlockIndexInfo& info, bool spawnItems);
    Node& AddCheckPoint();

    /// By turn and length.
    std::map<std::pair<int, int>, Template> _blockPrefabs;
    std::vector<CurvedBlock> _curvedBlocks;
    /// The summed turn of the previous group.
    float _latestCurveAngle = 0;
    /// Metres from the last checkpoint to the end of the previous group.
    float _checkPointTerm = 0;
    int _screenshotIndex = 0;
};

} // namespace Tessaro
