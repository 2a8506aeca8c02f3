/*
 * Walks the themes once, in list order, writing each map's record before deciding what it opens.
 * The list order therefore matters: a road looks back at the road before it, and a challenge
 * course counts only records met earlier in its theme or its own.
 */
#include "data/models/UnlockPass.h"

#include "data/models/StageModel.h"
#include "foundation/CDebug.h"

#include <algorithm>

namespace Tessaro {
namespace {

/// The index of the first map whose record opens the first theme's challenge course.
constexpr int FirstChallengeGate = 4;

} // namespace

ModelList<MapModel> RunUnlockPass(const ModelList<ThemeModel>& themes, const std::vector<MainModel::Stage>& records) {
    ModelList<MapModel> opened;
    const auto open = [&opened](const std::shared_ptr<MapModel>& map) {
        // A map that its own record has just opened is already unlocked here, so it stays out of
        // the answer.
        if (!map->Locked.Value()) return;
        CDebug::Log("Unlock Next model : " + map->MapId);
        map->Locked.Set(false);
        opened.push_back(map);
    };

    // Lives outside the theme loop and is left alone by challenge courses, so a theme's last road
    // can reach past its course to the next theme.
    bool earnedNext = false;
    for (const auto& theme : themes) {
        const int challengeGate = theme->ThemeId == ThemeIds.front() ? FirstChallengeGate : 0;
        bool earnedChallenge = false;
        for (int index = 0; index < theme->Maps.Count(); ++index) {
            const auto& map = theme->Maps[index];
            const auto record = std::ranges::find(records, map->MapId, &MainModel::Stage::roadId);
            const bool recorded = record != records.end();
            if (recorded) map->Open(record->best, record->star);
            if (recorded && index >= challengeGate) earnedChallenge = true;

            // With 2 stars at index 3 and none at index 4, index 4 opens and then clears the flag,
            // so index 5 is not opened by it.
            if (map->IsRoad()) {
                const bool starred = map->Rate.Value() > 0;
                if (earnedNext && !starred) open(map);
                // Only the server's word carries over into the next theme.
                earnedNext = starred && (recorded || index < RoadsPerTheme - 1);
            } else if (earnedChallenge) {
                open(map);
            }
        }
    }
    return opened;
}

} // namespace Tessaro
