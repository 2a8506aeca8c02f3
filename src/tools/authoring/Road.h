#pragma once

#include "race/course/AbsMapBlockManager.h"
#include "tools/NotImplemented.h"

namespace Tessaro::Tools {

/// Stands where a scene needs a course builder and builds no course: every course operation throws.
class Road : public AbsMapBlockManager {
public:
    void CreateMap(const Payload&) override { throw NotImplemented(); }
    void DeleteMap(const Payload&) override { throw NotImplemented(); }
    bool IsGoldSpawnable() const override { throw NotImplemented(); }
    bool IsObstacleSpawnable() const override { throw NotImplemented(); }

private:
    void SpawnBlock(bool) override { throw NotImplemented(); }
    bool DespawnBlock() override { throw NotImplemented(); }
    void RemoveAllSpawnedBlocks() override { throw NotImplemented(); }
};

} // namespace Tessaro::Tools
