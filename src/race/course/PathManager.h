#pragma once

#include "race/course/PathUnit.h"

#include <map>
#include <optional>
#include <span>

namespace Tessaro {

class BlockController;

/// The centre line of every block of one shape.
struct PathGroup {
    int Length = 0;
    int Angle = 0;
    int Type = 0;
    /// One for every 2.5 m from entry to exit, both included, for a block that stands at the origin.
    std::vector<PathUnit> Units;

    static constexpr int MakeUniqueKey(int angle, int length, int type) { return angle * 10000 + length * 100 + type; }
    bool ValidPath(const BlockController& block) const;
    /// The units in the world, for a block that stands where `block` does.
    std::vector<PathUnit> MakePathUnits(const Node& block) const;
};

/// The centre line of the whole course since the last Init, in driving order. Blocks left behind stay in it.
class PathManager : public Component {
public:
    // Set by the template.
    std::vector<PathGroup> PathGroupPrefabs;

    void Init();
    /// Gives the block its index and last unit. A block whose shape has no path group gets no path.
    void AddBlock(BlockController& block);
    /// Only the newest block can be taken back; for any other nothing happens.
    void RemoveBlock(const BlockController& block);

    /// The distance along the course at which that block ends; -1 for a block that is not there yet.
    float GetDistance(int blockIndex) const;
    /// The unit at the end of the 2.5 m stretch that holds `distance`.
    std::optional<PathUnit> GetPathUnitAsDistance(float distance) const;
    /// Unit i lies (i + 1) x 2.5 m along the course.
    std::optional<PathUnit> GetPathUnit(int index) const;
    /// Both ends included; empty for a block that is not there yet. Valid until the path changes.
    std::span<const PathUnit> GetPathUnitsAsBlockIndex(int blockIndex) const;
    std::span<const PathUnit> GetPathUnitsAtLatestBlock() const { return GetPathUnitsAsBlockIndex(BlockCount() - 1); }

private:
    int BlockCount() const { return static_cast<int>(_distances.size()); }

    std::map<int, PathGroup> _pathGroupPrefabs;
    std::vector<PathUnit> _allPathUnits;
    std::vector<float> _distances;
    std::vector<std::vector<PathUnit>> _pathUnitsAsBlockIndex;
};

} // namespace Tessaro
