#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"
#include "platform/reactive/ObservableList.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace Tessaro {

inline constexpr std::array<std::string_view, 3> ThemeIds{"t001", "t002", "t003"};
inline constexpr int RoadsPerTheme = 15;
inline constexpr int MaxStars = 3;

enum class MissionType { Road, Challenge };

/// The map chosen to be played next.
struct CurrentStageModel {
    CurrentStageModel(std::string mapId, std::string mapName, std::string stageName, Tessaro::MissionType missionType,
                      std::string themeId);
    /// Copies what names the stage; record and rate start at 0.
    CurrentStageModel(const CurrentStageModel& other);

    Observable<std::string> MapId;
    Observable<std::string> MapName;
    Observable<std::string> StageName; ///< The theme's display name.
    Observable<std::string> ThemeId;
    Tessaro::MissionType MissionType;
    int Record = 0;
    int Rate = 0;
};

/// One road or challenge course with the player's progress on it.
struct MapModel {
    MapModel(std::string mapId, std::string themeId, std::string mapName, Tessaro::MissionType missionType, bool locked,
             int record, int rate);
    /// The stage as an unlocked map.
    explicit MapModel(const CurrentStageModel& stage);

    /// Unlocks the map with this record and these stars.
    void Open(int record, int rate);
    bool IsRoad() const { return MissionType == Tessaro::MissionType::Road; }

    std::string MapId; ///< "ROAD0107", or "CROAD01" for a challenge course.
    std::string ThemeId;
    std::string MapName; ///< "ROAD07", or the id of a challenge course.
    Tessaro::MissionType MissionType;
    Observable<int>
        Record; ///< The fastest time in milliseconds on a road, the highest score on a challenge; 0 for none.
    Observable<bool> Locked;
    Observable<int> Rate; ///< Stars.
};

struct ThemeModel {
    ThemeModel(std::string themeName, std::string themeId);

    void SetMaps(const ModelList<MapModel>& maps);

    std::string ThemeName;
    std::string ThemeId;
    ObservableList<std::shared_ptr<MapModel>> Maps; ///< The fifteen roads in order, then the challenge course.
};

/// The themes by id, which is also their order.
struct StageModel {
    void SetThemes(const ModelList<ThemeModel>& themes);

    std::map<std::string, std::shared_ptr<ThemeModel>, std::less<>> Stages;
};

/// What the last race unlocked in one theme.
struct UnLockRoad {
    bool UnLockTheme = false;
    std::vector<std::string> RoadId; ///< In the order of unlocking.
};

/// What the last race unlocked, kept until the stage screen has shown it.
struct UnLockModel {
    UnLockModel() { Reset(); }

    void Reset();

    std::map<std::string, UnLockRoad, std::less<>> UnLockRoads; ///< One entry for each theme.
};

} // namespace Tessaro
