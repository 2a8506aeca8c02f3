#pragma once

#include "foundation/MapConstants.h"
#include "platform/render/Material.h"
#include "race/course/PathUnit.h"

#include <optional>

namespace Tessaro {

/// A piece of road. Its entry centre is its node's origin, and the entry's right is the node's x axis.
class BlockController : public Component {
public:
    struct ThemeInfo {
        Material driveway;
        Material walkway;
        std::vector<Template> buildings;
    };

    /// The length of the blocks that open and close a curve, which no other block of a track has.
    static constexpr int SignalLength = 5;

    // Set by the template.
    /// In metres.
    int Length = 30;
    /// Degrees turned from entry to exit; positive is to the right.
    int InOutAngle = 30;
    /// Tells apart shapes of one length and turn.
    int Type = 0;
    bool IsStartCurveSignal = false;
    bool IsEndCurveSignal = false;
    bool IsCheckPoint = false;
    /// By theme, or empty.
    std::vector<ThemeInfo> ThemeInfos;
    Ref<Node> DriveWay;
    Ref<Node> WalkWay;
    Ref<Node> Colliders;
    /// Holds the triggers that switch themselves off when they are met.
    Ref<Node> DistanceCheckers;

    // Set by the path manager.
    int CurIndex = 0;
    std::optional<PathUnit> LastPathUnit;

    /// Gives both surfaces the theme's materials and shows them.
    void SetRoadMaterial(MapConstants::THEME theme);
    /// Adds one of the theme's buildings, chosen evenly among all but the one at index `unlike`, and returns its index.
    std::optional<int> SpawnBuildings(MapConstants::THEME theme, std::optional<int> unlike = {});
    void DespawnBuildings();

    Node& SpawnObject(const Template& source);
    Node& SpawnObject(const Template& source, const Node& pos);
    Node& SpawnObject(const Template& source, Vec3 position, Quat rotation);

    void EnableColliders(bool enable);
    /// Takes the building away and hides both surfaces.
    void Reset();

    void ReplaceThemeInfo(MapConstants::THEME theme, Material driveway, Material walkway,
                          std::vector<Template> buildings);
    void SetWayMaterial(MapConstants::THEME theme, Material driveMat, Material walkMat);

private:
    Ref<Node> _spawnedBuildings;
};

} // namespace Tessaro
