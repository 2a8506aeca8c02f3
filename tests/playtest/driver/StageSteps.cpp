/*
 * Drives the game by touch from the main screen through the stage list into a race. StartMap
 * chains the other steps: it reaches the stage screen or lets it settle, brings the map's tile
 * into view, opens its pop-up and waits for the race scene. ClearRoadsAhead stands apart from them
 * and writes records straight to the server.
 */
#include "playtest/driver/StageSteps.h"

#include "platform/ui/UiInspector.h"
#include "platform/ui/UiRect.h"
#include "playtest/pilot/Ride.h"
#include "race/RaceAccess.h"

namespace Playtest {

using namespace Tessaro;

namespace {

constexpr double GlideSeconds = 0.6;

bool HasUnlocksToPresent() {
    return Hub().ShowChallengePopUp || std::ranges::any_of(Hub().UnLockModel.UnLockRoads, [](const auto& theme) {
               return theme.second.UnLockTheme || !theme.second.RoadId.empty();
           });
}

void UntilStagesRest(Session& game) {
    game.UntilVisible("t003");
    game.Until("the unlocks to be presented", [] { return !HasUnlocksToPresent(); });
    // Lets a glide end first, since a drag or a tap in the middle of one could miss its tile.
    game.Wait(GlideSeconds);
}

/// Where the middle of the tile is, on the screen or off it.
Vec2 PlaceOfTile(const std::string& mapId) {
    const Node* tile = FindVisible("StageScreen").value().node->FindInTree(mapId);
    if (!tile) throw std::invalid_argument("There is no tile for " + mapId);
    return tile->Get<UiRect>()->ScreenBounds().Center();
}

} // namespace

void OpenStages(Session& game) {
    game.Tap("StartButton");
    UntilStagesRest(game);
}

void OpenMapDetail(Session& game, const std::string& mapId) {
    const float middle = game.At(0.5f, 0).x;
    const float reach = game.At(0.4f, 0).x;
    for (int drags = 0; drags <= RoadsPerTheme && !game.IsVisible(mapId); ++drags) {
        const Vec2 tile = PlaceOfTile(mapId);
        // The finger starts on the tile's side and crosses 80 percent of the width at the tile's
        // own height. For a tile right of the middle it goes from 0.9 of the width to 0.1.
        const float side = tile.x > middle ? reach : -reach;
        game.Drag({middle + side, tile.y}, {middle - side, tile.y}, 1);
        game.Wait(2 * GlideSeconds);
    }
    game.Tap(mapId);
    game.UntilVisible("MapDetail");
}

void StartMap(Session& game, const std::string& mapId) {
    game.IsVisible("StageScreen") ? UntilStagesRest(game) : OpenStages(game);
    OpenMapDetail(game, mapId);
    game.Tap("DetailStart");
    game.UntilScene(mapId.starts_with("CROAD") ? SceneName::ChallengeGame : SceneName::RoadGame);
}

void ClearRoadsAhead(Session& game, int count, int stars) {
    constexpr int FirstTimeMs = 48'210;
    constexpr int FurtherMs = 1'370;
    for (int road = 0; road < count; ++road) {
        // The times grow from road to road: the third one, index 2, gets 48210 + 2 * 1370 = 50950
        // ms.
        game.Server().SetRecord(Session::Nickname, RoadId(road),
                                {.star = stars, .best = FirstTimeMs + road * FurtherMs});
    }
}

} // namespace Playtest
