/*
 * Records that report finished races, missions, achievements and tutorials; a road reports stars
 * where a challenge course reports a score.
 */
#pragma once

#include "data/records/MainModel.h"

namespace Tessaro::Network::Model::PlayModel {

struct EndStageReq {
    std::string roadId;
    int star = 0; ///< 0 for a failed race.
    int gold = 0;
    int distance = 0;
    std::int64_t record = 0; ///< The race time in milliseconds.
};

struct EndChallengeReq {
    std::string roadId;
    int gold = 0;
    int distance = 0;
    std::int64_t record = 0;
    // This figure, not the time in `record`, is what `MainModel::Stage::best` holds for a
    // challenge map.
    int score = 0;
    int rainbow = 0; ///< Rainbow boxes collected.
};

struct EndStageRes {
    std::optional<MainModel::GoodsData> goods;
};

struct CompleteMissionReq {
    std::string missionId;
    std::string message;
};

struct CompleteAchievement {
    std::string achievementId;
};

struct CompleteTutorial {
    std::string tutorialId;
    bool skip = false;
};

struct CompleteTutorialRes {
    bool reward = false;
};

} // namespace Tessaro::Network::Model::PlayModel
