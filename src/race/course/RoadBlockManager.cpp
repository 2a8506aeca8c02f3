/*
 * Keeps a window of a track's blocks switched on around the rider. CreateMap loads the track,
 * switches all its blocks off and the first few on; after that SpawnBlock switches on the next one
 * and DespawnBlock switches off the oldest. ActivateRoad borrows pooled art for a block, and
 * DeactiveBlock gives it back. The two running sums of activated and deactivated length depend on
 * blocks passing through in driving order.
 */
#include "race/course/RoadBlockManager.h"

#include "data/models/ModelManager.h"
#include "foundation/CDebug.h"
#include "foundation/assets/AssetManager.h"
#include "platform/core/Pool.h"
#include "race/Tag.h"
#include "race/course/BlockController.h"
#include "race/course/EnemyManager.h"
#include "race/course/RoadInfo.h"

#include <utility>

namespace Tessaro {

namespace {

/// Metres from the start of a guide's block: the ride comes to its stop, and then a novice has three seconds to look.
constexpr float GuideClearance = 60;

void DestroyAndForget(Ref<Node>& node) {
    if (node) node->Destroy();
    node = nullptr;
}

bool IsBasicTutorial() {
    const auto hub = ModelManager::Instance();
    return hub && hub->IsTutorial() && hub->TutorialType < TutorialStep::Advanced;
}

} // namespace

// A track that is still loaded is used again, and then `param` is not read. Every block is
// switched off first, which also returns art left over from an earlier ride.
void RoadBlockManager::CreateMap(const Payload& param) {
    if (!_track) {
        const auto& roadId = param.As<std::string>();
        CDebug::Log("RoadId : " + roadId);
        _track = TrackPrefab ? Instantiate(TrackPrefab) : AssetManager::Instance()->GetRoad(roadId);
        _track->SetActive(true);
    }
    Init();

    _lastActivatedBlockIndex = 0;
    for (Node* child : _track->Children()) {
        if (BlockController* block = child->Get<BlockController>()) DeactiveBlock(*block);
    }
    // The index is left at the last block switched on, because SpawnBlock counts up before it uses
    // it. With 5 initial blocks it ends at 4, and the next spawn takes child 5.
    for (int i = 0; i < std::min(InitBlockCount, _track->ChildCount()); ++i) {
        BlockController* block = _track->Child(i).Get<BlockController>();
        if (!block) continue;
        ActivateRoad(*block, false);
        _lastActivatedBlockIndex = i;
    }
}

void RoadBlockManager::DeleteMap(const Payload&) {
    if (!_track) return;
    // The list is emptied before its entries are returned, so no entry outlives the track whose
    // blocks it names.
    for (const BorrowedArt& borrowed : std::exchange(_spawnedBlocksAsPool, {})) {
        ReturnArt(borrowed);
    }
    AssetManager::Instance()->DisableObject(*std::exchange(_track, nullptr));
    _roadInfo = nullptr;
}

Pool& RoadBlockManager::RoadBlockPool() const {
    return Use<Pools>().Get(RoadBlockPoolName);
}

void RoadBlockManager::OnDestroy() {
    // The asset manager may already be gone when the scene is torn down, hence the check.
    if (const auto assets = AssetManager::Instance()) assets->UnloadTrack();
}

void RoadBlockManager::Init() {
    _roadInfo = _track->Get<RoadInfo>();
    if (_roadInfo) {
        Theme = _roadInfo->Theme;
        _successLength = _roadInfo->TotalLength;
        ReduceHealthCurve = _roadInfo->ReduceHealthCurve;
    }
    _clearUntil = 0;
    AbsMapBlockManager::Init();
    if (!IsLoop()) _startPointObject = CreateStartLine();
}

// Each of the three templates falls back on its own, so a track may bring its coins and still use
// the scene's obstacles.
AbsMapBlockManager::Population RoadBlockManager::CoursePopulation() const {
    if (!_roadInfo) return ScenePopulation;
    const auto either = [](const Template& own, const Template& scene) { return own ? own : scene; };
    return {either(_roadInfo->GoldPatterns, ScenePopulation.goldPatterns),
            either(_roadInfo->ObstaclePatterns, ScenePopulation.obstaclePatterns),
            either(_roadInfo->EnemyManagerPrefab, ScenePopulation.enemyManager)};
}

void RoadBlockManager::SpawnBlock(bool isInit) {
    if (!_track) return;
    ++_lastActivatedBlockIndex;
    // On a looping track of 12 blocks, index 12 is child 0 again. Without a loop, index 12 lays
    // the finish line, and later calls add nothing because _finishLineObject is set.
    if (IsLoop() || _lastActivatedBlockIndex < _track->ChildCount()) {
        ActivateRoad(_track->Child(_lastActivatedBlockIndex % _track->ChildCount()).Require<BlockController>(), true);
        if (!isInit) SpawnRivals();
    } else if (!_finishLineObject) {
        _finishLineObject = AddBlock(ThemeMapConfigs.at(IndexOf(Theme)).FinishBlockPrefab, true, false);
    }
}

bool RoadBlockManager::DespawnBlock() {
    if (_spawnedBlocks.empty()) return false;
    const Ref<Node> oldest = _spawnedBlocks.front();
    _spawnedBlocks.pop_front();
    _accumDeactivatedLength += LengthOf(oldest);
    if (oldest) DeactiveBlock(oldest->Require<BlockController>());
    // The start line goes with the first block that is switched off; on later calls the reference
    // is empty and nothing happens.
    DestroyAndForget(_startPointObject);
    return true;
}

void RoadBlockManager::DeactiveBlock(BlockController& block) {
    AbsMapBlockManager::DeactiveBlock(block);
    // A block without borrowed art is normal here: CreateMap switches off blocks that were never
    // on.
    const auto borrowed = std::ranges::find(_spawnedBlocksAsPool, Ref<BlockController>(block), &BorrowedArt::block);
    if (borrowed == _spawnedBlocksAsPool.end()) return;
    ReturnArt(*borrowed);
    _spawnedBlocksAsPool.erase(borrowed);
}

void RoadBlockManager::RemoveAllSpawnedBlocks() {
    for (const Ref<Node>& block : std::exchange(_spawnedBlocks, {})) {
        if (block) DeactiveBlock(block->Require<BlockController>());
    }
    DestroyAndForget(_startPointObject);
    DestroyAndForget(_finishLineObject);
}

bool RoadBlockManager::IsLoop() const {
    return _roadInfo && _roadInfo->IsLoop;
}

// The order matters: SetRoadBlock fills in the DistanceCheckers that ClearRoadAfterGuide searches,
// and both the guide and `staysClear` need _accumActivatedLength while it still means the start of
// this block.
void RoadBlockManager::ActivateRoad(BlockController& block, bool spawnItems) {
    BlockController& art = SetRoadBlock(block);
    Activate(block);
    PathManager->AddBlock(block);
    // A bike that strikes a wall asks the nearest block above it for the way on, and that is the art.
    art.LastPathUnit = block.LastPathUnit;
    ClearRoadAfterGuide(block);
    const bool staysClear = _accumActivatedLength < _clearUntil;
    _accumActivatedLength += block.Length;
    _spawnedBlocks.emplace_back(block.GetNode());

    AddCurveTriggers(block);
    if (spawnItems) {
        CheckGolds(block);
        if (!staysClear) CheckObstacles(block);
    }
}

BlockController& RoadBlockManager::SetRoadBlock(BlockController& block) {
    const Template source = AssetManager::Instance()->GetRoadBlockPrefab(block.GetNode().Name());
    Node& instance = RoadBlockPool().Spawn(source, &block.GetNode());
    // A pooled instance may still carry the pose of its last use, so it is put back to the block's
    // origin at full size.
    instance.SetLocalPose({});
    instance.SetLocalScale(1);
    _spawnedBlocksAsPool.push_back({block, instance});

    BlockController& art = instance.Require<BlockController>();
    block.ThemeInfos = art.ThemeInfos;
    block.DriveWay = art.DriveWay;
    block.WalkWay = art.WalkWay;
    block.Colliders = art.Colliders;
    block.DistanceCheckers = art.DistanceCheckers;
    return art;
}

void RoadBlockManager::ClearRoadAfterGuide(const BlockController& block) {
    const auto hub = ModelManager::Instance();
    if (!hub || !hub->IsTutorial() || !block.DistanceCheckers) return;
    for (const Node* trigger : block.DistanceCheckers->Children()) {
        // A guide on a block that starts at 200 m sets the limit to 260. Blocks starting at 200
        // and 240 stay free of obstacles, and one starting at 260 gets them again.
        if (trigger->Tag() == Constants::Tag::Tutorial) _clearUntil = _accumActivatedLength + GuideClearance;
    }
}

void RoadBlockManager::AddCurveTriggers(BlockController& block) {
    if (block.IsStartCurveSignal) {
        block.SpawnObject(StartCurveColliderPrefab);
        _curveLength = 0;
    } else if (block.IsEndCurveSignal) {
        // The trigger receives the summed length of the blocks between the two signals: 20 m and
        // 30 m give 50. The signal blocks' own lengths are not counted.
        AddEndCurveTrigger(block, std::exchange(_curveLength, 0));
    } else {
        _curveLength += block.Length;
    }
}

void RoadBlockManager::ReturnArt(const BorrowedArt& borrowed) {
    RoadBlockPool().Despawn(*borrowed.art);
    // The art will serve another block, which this one must no longer be able to switch off.
    BlockController& block = *borrowed.block;
    block.ThemeInfos.clear();
    block.DriveWay = block.WalkWay = block.Colliders = block.DistanceCheckers = nullptr;
}

void RoadBlockManager::SpawnRivals() {
    if (EnemyManager && !IsBasicTutorial()) EnemyManager->SpawnEnemy(*this, _lastActivatedBlockIndex);
}

} // namespace Tessaro
