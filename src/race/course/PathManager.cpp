/*
 * Joins the ready-made centre lines of block shapes into one line for the course. AddBlock looks
 * up the shape, moves its units to where the block stands and extends three records, which
 * RemoveBlock shortens together so that they keep matching. Init must come first, since it loads
 * the shapes.
 */
#include "race/course/PathManager.h"

#include "race/course/BlockController.h"

namespace Tessaro {

// Needed even after a key match, because keys can coincide: angle 30, length 20, type 1 and angle
// 30, length 19, type 101 both give 302001.
bool PathGroup::ValidPath(const BlockController& block) const {
    return Length == block.Length && Angle == block.InOutAngle && Type == block.Type;
}

std::vector<PathUnit> PathGroup::MakePathUnits(const Node& block) const {
    std::vector<PathUnit> placed;
    for (const PathUnit& unit : Units) {
        placed.emplace_back(block.ToWorld(unit.CenterPosition), block.ToWorld(unit.RightPosition));
    }
    return placed;
}

void PathManager::Init() {
    _allPathUnits.clear();
    _distances.clear();
    _pathUnitsAsBlockIndex.clear();
    for (const PathGroup& group : PathGroupPrefabs) {
        _pathGroupPrefabs[PathGroup::MakeUniqueKey(group.Angle, group.Length, group.Type)] = group;
    }
}

void PathManager::AddBlock(BlockController& block) {
    const auto group = _pathGroupPrefabs.find(PathGroup::MakeUniqueKey(block.InOutAngle, block.Length, block.Type));
    if (group == _pathGroupPrefabs.end() || !group->second.ValidPath(block)) return;

    const auto& units = _pathUnitsAsBlockIndex.emplace_back(group->second.MakePathUnits(block.GetNode()));
    block.LastPathUnit = units.back();
    block.CurIndex = BlockCount();
    // The first unit repeats the end of the previous block, so a 20 m block with 9 units adds 8.
    _allPathUnits.insert(_allPathUnits.end(), units.begin() + 1, units.end());
    _distances.push_back((_distances.empty() ? 0 : _distances.back()) + block.Length);
}

void PathManager::RemoveBlock(const BlockController& block) {
    if (!block.LastPathUnit || block.CurIndex != BlockCount() - 1) return;
    // Must come before the pop, which discards the unit count it needs.
    _allPathUnits.erase(_allPathUnits.end() - (std::ssize(_pathUnitsAsBlockIndex.back()) - 1), _allPathUnits.end());
    _pathUnitsAsBlockIndex.pop_back();
    _distances.pop_back();
}

float PathManager::GetDistance(int blockIndex) const {
    return blockIndex >= 0 && blockIndex < BlockCount() ? _distances[blockIndex] : -1;
}

std::optional<PathUnit> PathManager::GetPathUnitAsDistance(float distance) const {
    // 6 m gives index 2, the unit at 7.5 m; a negative distance floors to a negative index and
    // finds nothing.
    return GetPathUnit(static_cast<int>(std::floor(distance / MapConstants::PathUnitLength)));
}

std::optional<PathUnit> PathManager::GetPathUnit(int index) const {
    if (index < 0 || index >= std::ssize(_allPathUnits)) return std::nullopt;
    return _allPathUnits[index];
}

std::span<const PathUnit> PathManager::GetPathUnitsAsBlockIndex(int blockIndex) const {
    if (blockIndex < 0 || blockIndex >= BlockCount()) return {};
    return _pathUnitsAsBlockIndex[blockIndex];
}

} // namespace Tessaro
