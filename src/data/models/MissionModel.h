#pragma once

#include "data/models/ModelsFwd.h"

#include <array>
#include <string>

namespace Tessaro {
namespace Scripts::Model {

/// What a race is run against: an `RMissionModel` or a `CMissionModel`.
struct MissionModel {
    virtual ~MissionModel() = default;

    std::string MissionId;

protected:
    explicit MissionModel(std::string missionId) : MissionId(std::move(missionId)) {}
};

/// A mission of the challenge courses: one target and a reward box.
struct CMissionModel : MissionModel {
    enum class CMissionType {
        Drift,
        SuccessiveGold,
        Score,
        TotalGold,
        BoostGold,
        Passing,
        Eliminate,
        SuccessiveEliminate,
        Bicycle,
        Safe
    };

    CMissionModel(std::string id, CMissionType missionType, int contents, std::string boxId, bool cleared)
        : MissionModel(std::move(id)), MissionType(missionType), Contents(contents), Cleared(cleared),
          BoxId(std::move(boxId)) {}

    CMissionType MissionType;
    int Contents; ///< The target.
    bool Cleared;
    std::string BoxId;
};

} // namespace Scripts::Model

/// The mission of one road, with a criterion for each star.
struct RMissionModel : MissionModel {
    /// `Invalid` stands for "no road mission"; no stored mission has it.
    enum class RMissionType { TimeAttack, Gold, Passing, Eliminate, FairPlay, Booster, TinyBooster, Invalid };

    RMissionModel(const std::string& id, RMissionType missionType, int oneStar, int twoStars, int threeStars)
        : MissionModel(id), MapId(id), MissionType(missionType),
          Contents(oneStar), Criteria{oneStar, twoStars, threeStars} {}

    /// The criteria of a timed mission are seconds to stay below; the others' are counts to reach.
    bool IsTimed() const { return MissionType == RMissionType::TimeAttack || MissionType == RMissionType::FairPlay; }

    std::string MapId;
    RMissionType MissionType;
    int Contents;                ///< The headline target: the first criterion.
    std::array<int, 3> Criteria; ///< For one star, two and three.
};

} // namespace Tessaro
