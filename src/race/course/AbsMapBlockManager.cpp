/*
 * Holds the streaming steps that concrete course builders share. A distance event reaches
 * ManageBlocks, which asks the subclass for more road when too little lies ahead, then removes
 * blocks from the front of the deque and moves the back wall up behind the rest. AddBlock joins a
 * block to the last path unit and registers it with PathManager before items are spawned, because
 * their placing depends on the block's distance along the path. Init has to run before a new
 * course is laid, since it clears the blocks, lengths, path and patterns of the last one.
 */
#include "race/course/AbsMapBlockManager.h"

#include "data/models/ModelManager.h"
#include "data/models/StageModel.h"
#include "foundation/GameEventManager.h"
#include "platform/core/Random.h"
#include "race/course/BlockController.h"
#include "race/course/EndCurveInfo.h"
#include "race/course/EnemyManager.h"
#include "race/course/SpawnItemPatterns.h"

#include <utility>

namespace Tessaro {

namespace {

constexpr Vec3 BackWallInitPosition{0, 0, -200};

Quat YawBetween(Vec3 from, Vec3 to) {
    return AngleAxis(SignedAngle(from, to, Up), Up);
}

} // namespace

const Template& AbsMapBlockManager::ObstacleInfo::GetRandomPrefabs() const {
    return Use<Random>().Pick(prefabs);
}

void AbsMapBlockManager::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::ManageBlocks, this, &AbsMapBlockManager::ManageBlocks);
    GameEventManager::StartListening(GameEvent::CreateMap, this, &AbsMapBlockManager::CreateMap);
    GameEventManager::StartListening(GameEvent::DeleteMap, this, &AbsMapBlockManager::DeleteMap);
}

void AbsMapBlockManager::UnRegisterEvent() {
    GameEventManager::StopListening(this);
}

void AbsMapBlockManager::ManageBlocks(const Payload& param) {
    if (param.IsEmpty()) return;
    const float distance = param.As<float>();

    // One event asks for one spawn at most. At distance 50 with a buffer of 100, it happens while
    // the built length is below 150.
    if (_accumActivatedLength < distance + ForwardBufferLength) SpawnBlock(false);
    // With 60 already removed, a front block of 30 and 50 to keep, the block goes once the
    // distance passes 140. DespawnBlock stands last because it acts, and it must raise
    // _accumDeactivatedLength for the loop to move on to the right block.
    while (!_spawnedBlocks.empty() &&
           distance - BackwardRemainLength > _accumDeactivatedLength + LengthOf(_spawnedBlocks.front()) &&
           DespawnBlock()) {
        MoveBackWall();
    }
}

void AbsMapBlockManager::Init() {
    // The subclass walks _spawnedBlocks to destroy the nodes, so the deque is cleared afterwards.
    RemoveAllSpawnedBlocks();
    _spawnedBlocks.clear();
    _accumActivatedLength = _accumDeactivatedLength = 0;
    _spawnedGoldCount = _spawnedObstacleCount = _accumActivatedBlockCount = 0;
    _latestBuilding.reset();
    PathManager->Init();

    ParkBackWall();
    ApplyLight();
    const Population population = CoursePopulation();
    RenewPatterns(_goldPatterns, population.goldPatterns);
    RenewPatterns(_obstaclePatterns, population.obstaclePatterns);
    // Listeners run with the new patterns in place but before the enemy manager is replaced.
    InitFinishCallback.Emit();
    RenewEnemyManager(population.enemyManager);
}

Node& AbsMapBlockManager::AddBlock(const Template& source, bool spawnItems) {
    return AddBlock(source, true, spawnItems);
}

Node& AbsMapBlockManager::AddBlock(const Template& source, bool activate, bool spawnItems) {
    if (!_blockGroup) _blockGroup = Node::Create(std::string(MapConstants::GROUPS));
    const auto latest = PathManager->GetPathUnitsAtLatestBlock();
    // With no path yet, the block lands at the origin unturned; otherwise its right side is lined
    // up with that of the road's end.
    const PathUnit anchor = latest.empty() ? PathUnit(Vec3(0), Right) : latest.back();

    Node& node =
        Instantiate(source, Pose{anchor.CenterPosition, YawBetween(Right, anchor.RightVector)}, _blockGroup.Get());
    // A node without a BlockController is still kept and counted, but it adds nothing to the path.
    _spawnedBlocks.emplace_back(node);
    if (BlockController* block = node.Get<BlockController>()) {
        PathManager->AddBlock(*block);
        if (activate) Activate(*block);
        if (spawnItems) {
            CheckGolds(*block);
            CheckObstacles(*block);
        }
    }
    ++_accumActivatedBlockCount;
    return node;
}

void AbsMapBlockManager::RemoveLastBlock() {
    if (_spawnedBlocks.empty()) return;
    Node& newest = *_spawnedBlocks.back();
    _spawnedBlocks.pop_back();
    // The path drops the block first, while its component still exists.
    if (const BlockController* block = newest.Get<BlockController>()) PathManager->RemoveBlock(*block);
    newest.Destroy();
    --_accumActivatedBlockCount;
}

void AbsMapBlockManager::Activate(BlockController& block) {
    block.EnableColliders(true);
    block.SetRoadMaterial(Theme);
    // The index passes from block to block; a block that has no buildings clears it, and the next
    // draw is then free.
    _latestBuilding = block.SpawnBuildings(Theme, _latestBuilding);
    if (block.IsCheckPoint) block.SpawnObject(CheckPointPrefab);
}

void AbsMapBlockManager::DeactiveBlock(BlockController& block) {
    block.EnableColliders(false);
    block.Reset();
}

Node& AbsMapBlockManager::CreateStartLine() {
    Node& startLine = Instantiate(ThemeMapConfigs.at(IndexOf(Theme)).StartBlockPrefab);
    const Ref<Node> entry = startLine.Find(MapConstants::IN);
    const Ref<Node> center = entry->Find(MapConstants::CENTER);
    const Ref<Node> right = entry->Find(MapConstants::RIGHT);
    // The entry's right is measured on the fresh instance and then turned to point along -Right.
    startLine.SetWorldPose({Vec3(0), YawBetween(right->Position() - center->Position(), -Right)});
    return startLine;
}

void AbsMapBlockManager::MoveBackWall() {
    if (!_backWall) _backWall = Instantiate(ThemeMapConfigs.at(IndexOf(Theme)).BackBlockPrefab);
    const BlockController* oldest = _spawnedBlocks.empty() ? nullptr : _spawnedBlocks.front()->Get<BlockController>();
    if (!oldest) return;
    const auto units = PathManager->GetPathUnitsAsBlockIndex(oldest->CurIndex);
    if (units.empty()) return;
    // The wall stands at the first path unit of the oldest block left, half a turn from how a
    // block would be placed there.
    _backWall->SetWorldPose({units.front().CenterPosition, YawBetween(-Right, units.front().RightVector)});
}

void AbsMapBlockManager::CheckGolds(BlockController& block) {
    const auto hub = ModelManager::Instance();
    if ((hub && hub->DuringTutorial()) || !GoldPrefab || !_goldPatterns) return;
    _spawnedGoldCount += SpawnItems(*_goldPatterns, block, GoldPrefab, MapConstants::GOLD_Y);
}

void AbsMapBlockManager::CheckObstacles(BlockController& block) {
    if (!_obstaclePatterns) return;
    // One prefab is drawn per call, so the obstacles of a block look alike. The check above also
    // avoids a draw when the course has no obstacle patterns.
    const Template& obstacle = ObstacleInfos.at(IndexOf(Theme)).GetRandomPrefabs();
    _spawnedObstacleCount += SpawnItems(*_obstaclePatterns, block, obstacle, 0);
}

void AbsMapBlockManager::AddEndCurveTrigger(BlockController& block, float curveLength) {
    block.SpawnObject(EndCurveColliderPrefab).Require<EndCurveInfo>().CurveLength = curveLength;
}

float AbsMapBlockManager::LengthOf(const Ref<Node>& block) {
    const BlockController* controller = block ? block->Get<BlockController>() : nullptr;
    return controller ? controller->Length : 0;
}

void AbsMapBlockManager::ParkBackWall() {
    if (!_backWall) return;
    // A wall from the current theme's template is reused; another theme's wall is destroyed, and
    // MoveBackWall makes a new one when it is next needed.
    if (_backWall->Source() == ThemeMapConfigs.at(IndexOf(Theme)).BackBlockPrefab) {
        _backWall->SetWorldPose({BackWallInitPosition});
    } else {
        std::exchange(_backWall, nullptr)->Destroy();
    }
}

void AbsMapBlockManager::ApplyLight() {
    if (!EnvLight) return;
    const EnvironmentLightConfig& config = LightConfigs.at(IndexOf(Theme));
    if (const auto hub = ModelManager::Instance()) {
        config.SetEnvironmentLight(hub->CurrentStageModel.MapId.Value(), *EnvLight);
    } else {
        config.SetEnvironmentLight(Use<Random>().Value(), *EnvLight);
    }
}

void AbsMapBlockManager::RenewPatterns(Ref<SpawnItemPatterns>& patterns, const Template& source) {
    // The reference is emptied before the source is checked, so an empty source leaves no patterns
    // and the item checks return early.
    if (patterns) std::exchange(patterns, nullptr)->GetNode().Destroy();
    if (!source) return;
    patterns = Instantiate(source, &GetNode()).Require<SpawnItemPatterns>();
    patterns->Init();
}

void AbsMapBlockManager::RenewEnemyManager(const Template& source) {
    if (EnemyManager) std::exchange(EnemyManager, nullptr)->GetNode().Destroy();
    if (!source) return;
    EnemyManager = Instantiate(source, &GetNode()).Require<Tessaro::EnemyManager>();
    EnemyManager->Init();
}

int AbsMapBlockManager::SpawnItems(SpawnItemPatterns& patterns, BlockController& block, const Template& item,
                                   float height) {
    // Progress along the course: 1500 of 3000 gives 0.5. It is not capped, so road beyond
    // _successLength gives more than 1.
    const float ratio = PathManager->GetDistance(block.CurIndex) / _successLength;
    return patterns.CheckAndSpawnItems(block, item, ratio, *PathManager, height, MapConstants::ROAD_MAX_WIDTH_ONE_SIDE);
}

} // namespace Tessaro
