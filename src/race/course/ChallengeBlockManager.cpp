/*
 * Builds a course from random groups of blocks: a fixed intro, a run of curves and a fixed outro.
 * OnCreate first indexes the theme's templates by turn and length, which the fixed parts are
 * looked up by. CreateMap then resets the course and lays the opening straights and first group,
 * and later groups come through the base class's streaming. A Group gathers the lengths that
 * decide where check points go, and _checkPointTerm carries the remainder from one group to the
 * next. Pressing C saves a screenshot.
 */
#include "race/course/ChallengeBlockManager.h"

#include "data/models/ModelManager.h"
#include "data/models/StageModel.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/storage/DataFolder.h"
#include "race/course/BlockController.h"
#include "race/course/EnemyManager.h"

namespace Tessaro {

namespace {

constexpr int StartStraightLength = 25;
/// How far a group may go on turning the way that the group before it did; more could lead the road onto itself.
constexpr float SameWayAngleLimit = 45;

} // namespace

void ChallengeBlockManager::OnCreate() {
    for (const Template& source : MapBlockPrefabs.at(IndexOf(Theme)).prefabs) {
        Node& sample = Instantiate(source, &GetNode(), [](Node& node) { node.SetActive(false); });
        const BlockController& block = sample.Require<BlockController>();
        // The sample exists just to be read, so its shape is copied before it is destroyed.
        const std::pair shape{block.InOutAngle, block.Length};
        sample.Destroy();

        // Turn and length form the whole key, so blocks that differ in Type alone collide here.
        if (!_blockPrefabs.emplace(shape, source).second) {
            throw std::logic_error("Two blocks have the turn and length of " + source.Name());
        }
        if (shape.first != 0) _curvedBlocks.push_back({source, static_cast<float>(shape.first)});
    }
}

void ChallengeBlockManager::OnFrame() {
    if (!Use<Input>().WasPressed(Key::C)) return;
    Use<Renderer>().Screenshot().Save(Use<DataFolder>().PathOf("ScreenShots") /
                                      Format("Frame-{0}.png", _screenshotIndex++));
}

void ChallengeBlockManager::CreateMap(const Payload&) {
    Init();
    for (int i = 0; i < StraightCountOnStart; ++i) {
        AddBlock(_blockPrefabs.at({0, StartStraightLength}), false);
    }
    SpawnBlock(true);
}

bool ChallengeBlockManager::NeedCheckPoint(float curGroupLength) const {
    // The road carried over from earlier groups counts too: 200 carried and 40 in this group
    // compare as 240.
    return _checkPointTerm + curGroupLength > MapConstants::CHECK_POINT_DISTANCE;
}

void ChallengeBlockManager::Init() {
    if (const auto hub = ModelManager::Instance()) {
        // The theme comes first, because the base Init picks the back wall and the light by it.
        Theme = MapConstants::ThemeOfId(hub->CurrentStageModel.ThemeId.Value());
    }
    AbsMapBlockManager::Init();
    // Added after the base Init, which empties the deque. As the oldest entry, the start line is
    // the first to be removed.
    _spawnedBlocks.emplace_back(CreateStartLine());
    _latestCurveAngle = 0;
    _checkPointTerm = 0;
}

void ChallengeBlockManager::SpawnBlock(bool isInit) {
    Group group;
    AddIntro(group);
    if (NeedCheckPoint(group.sinceCheckPoint)) SwapInCheckPoint(group);
    AddCurves(group);
    AddOutro(group);
    // A check point zeroes both parts, so this leaves the length since the last one: 25 when just
    // a 25 outro followed it.
    _checkPointTerm += group.sinceCheckPoint;

    // The enemy manager already exists during the first build, so isInit is what keeps rivals out
    // of the opening group.
    if (isInit || !EnemyManager) return;
    EnemyManager->SpawnEnemy(*this,
                             _accumActivatedBlockCount - group.curveCount - static_cast<int>(OutroGroups.size()));
}

bool ChallengeBlockManager::DespawnBlock() {
    if (_spawnedBlocks.empty()) return false;
    // The length is read while the block still exists.
    _accumDeactivatedLength += LengthOf(_spawnedBlocks.front());
    _spawnedBlocks.front()->Destroy();
    _spawnedBlocks.pop_front();
    return true;
}

void ChallengeBlockManager::RemoveAllSpawnedBlocks() {
    for (const Ref<Node>& block : _spawnedBlocks) {
        if (block) block->Destroy();
    }
}

Node& ChallengeBlockManager::AddBlock(const Template& source, bool spawnItems) {
    Node& block = AbsMapBlockManager::AddBlock(source, true, spawnItems);
    _accumActivatedLength += LengthOf(block);
    return block;
}

void ChallengeBlockManager::AddIntro(Group& group) {
    for (const BlockIndexInfo& info : IntroGroups) {
        BlockController& block = AddFixedBlock(group, info, false);
        if (info.isSignalBlock) block.SpawnObject(StartCurveColliderPrefab);
    }
}

void ChallengeBlockManager::SwapInCheckPoint(Group& group) {
    // RemoveLastBlock leaves the lengths alone, so the block's share is taken off here, before it
    // is destroyed.
    _accumActivatedLength -= LengthOf(_spawnedBlocks.back());
    RemoveLastBlock();
    BlockController& checkPoint = AddCheckPoint().Require<BlockController>();
    // The start trigger was a child of the removed block and went with it, so the check point gets
    // its own.
    if (!IntroGroups.empty() && IntroGroups.back().isSignalBlock) checkPoint.SpawnObject(StartCurveColliderPrefab);
    group.sinceCheckPoint = 0;
}

void ChallengeBlockManager::AddCurves(Group& group) {
    const int count =
        _curvedBlocks.empty() ? 0 : static_cast<int>(SeqCurveBlockMaxCount.Evaluate(_accumActivatedLength));
    float turn = 0;
    float sameWayTurn = 0;
    while (group.curveCount < count) {
        const CurvedBlock& pick = Use<Random>().Pick(_curvedBlocks);
        if (std::abs(turn + pick.angle) > MaxCurveAngle) break;
        // Sums the latest run of turns in one direction: 30 and 30 make 60, and a following -45
        // starts again at -45.
        sameWayTurn = sameWayTurn * pick.angle > 0 ? sameWayTurn + pick.angle : pick.angle;
        if (std::abs(sameWayTurn) > MaxCurveAngle) break;
        // After a group that turned +60, a +30 pick at turn +30 would reach 60 and is passed over
        // for another draw, while -30 is taken. At turn 0 the product is 0, so the first curve is
        // not held back.
        if (turn * _latestCurveAngle > 0 && std::abs(turn + pick.angle) > SameWayAngleLimit) continue;

        AddCurve(group, pick.source);
        turn += pick.angle;
    }
    _latestCurveAngle = turn;
}

void ChallengeBlockManager::AddCurve(Group& group, const Template& source) {
    const float length = LengthOf(AddBlock(source, true));
    ++group.curveCount;
    group.sinceCheckPoint += length;
    group.curveLength += length;
    if (!NeedCheckPoint(group.sinceCheckPoint)) return;

    // The check point's length belongs to the curve but not to the count towards the next check
    // point.
    group.curveLength += LengthOf(AddCheckPoint());
    group.sinceCheckPoint = 0;
}

void ChallengeBlockManager::AddOutro(Group& group) {
    for (const BlockIndexInfo& info : OutroGroups) {
        BlockController& block = AddFixedBlock(group, info, true);
        // The trigger needs the finished curve length, so the outro must follow the curves.
        if (info.isSignalBlock) AddEndCurveTrigger(block, group.curveLength);
    }
}

BlockController& ChallengeBlockManager::AddFixedBlock(Group& group, const BlockIndexInfo& info, bool spawnItems) {
    group.sinceCheckPoint += info.length;
    return AddBlock(_blockPrefabs.at({info.angle, info.length}), spawnItems).Require<BlockController>();
}

Node& ChallengeBlockManager::AddCheckPoint() {
    _checkPointTerm = 0;
    return AddBlock(CheckPointRoadBasePrefab, true);
}

} // namespace Tessaro
