#pragma once

#include "data/models/StageModel.h"

namespace Tessaro {

/// Takes the player's choice of the map to ride next.
class IStageManager {
public:
    virtual ~IStageManager() = default;

    virtual void SetCurrentStageData(std::string mapId, std::string mapName, std::string stageName, std::string themeId,
                                     MissionType missionType, int record, int rate) = 0;
};

} // namespace Tessaro
