/*
 * Turns a road's baked JSON into nodes, and fetches that JSON from the tracks bundle. BuildTrack
 * puts the road's figures on a RoadInfo at the root, then adds one posed child per block; the
 * positions are baked, so nothing is chained together here.
 */
#include "scenes/race/TrackTemplate.h"

#include "foundation/assets/AssetPath.h"
#include "platform/storage/Bundle.h"
#include "race/course/BlockController.h"
#include "race/course/RoadInfo.h"
#include "scenes/race/ItemTemplates.h"
#include "scenes/race/RivalTemplates.h"

#include <nlohmann/json.hpp>

namespace Tessaro::Scenes {

namespace {

// The node takes the name of the block's art. Blocks lie at height 0 and turn about the vertical
// alone.
void AddBlock(Node& track, const Json& values) {
    Node& node = track.AddChild(values.at("art"));
    node.SetLocalPose({{values.at("x"), 0, values.at("z")}, AngleAxis(values.at("yaw"), Up)});
    BlockController& block = node.Add<BlockController>();
    block.Length = values.at("length");
    block.InOutAngle = values.at("angle");
    block.IsStartCurveSignal = values.at("opensCurve");
    block.IsEndCurveSignal = values.at("closesCurve");
    block.IsCheckPoint = values.at("checkPoint");
}

} // namespace

void BuildTrack(Node& root, const Json& values) {
    RoadInfo& info = root.Add<RoadInfo>();
    info.Theme = values.at("theme");
    info.ReduceHealthCurve = Curve::FromJson(values.at("health"));
    // Coins, obstacles and rivals are optional, and without a section its field keeps its default.
    // The check has to come first, since operator[] on a const Json needs the key to exist.
    if (values.contains("coins")) info.GoldPatterns = CoinPatternTemplate(values["coins"]);
    if (values.contains("obstacles")) info.ObstaclePatterns = ObstaclePatternTemplate(values["obstacles"]);
    if (values.contains("rivals")) info.EnemyManagerPrefab = RivalManagerTemplate(values["rivals"]);

    info.CheckPointDistance = values.at("checkPointDistance");
    info.CheckPoints = values.at("checkPoints").get<std::vector<float>>();
    info.TotalLength = values.at("totalLength");
    info.StraightLength = values.at("straightLength");
    info.CurveLength = values.at("curveLength");
    for (const Json& block : values.at("blocks")) {
        AddBlock(root, block);
    }
}

Json ReadTrack(const std::string& mapId) {
    const auto tracks = Bundle::Open(Constants::AssetPath::GetTrackPath());
    // A bundle that does not open and a road that is not in it both end in the same exception
    // below.
    const auto document = tracks ? tracks->Read(mapId) : std::nullopt;
    if (!document) throw std::out_of_range("There is no road " + mapId);
    return Json::parse(*document).at("values");
}

} // namespace Tessaro::Scenes
