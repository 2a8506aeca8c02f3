#pragma once

#include "data/db/DataDao.h"

namespace Tessaro::Model::DB::Dao {

/// The road missions and the challenge missions.
class IMissionDataDao {
public:
    virtual ~IMissionDataDao() = default;

    virtual Job<ModelList<RMissionModel>> SelectAllRoadMission() = 0;
    virtual Job<ModelList<RMissionModel>> SelectRoadMissionByMap(const std::string& mapId) = 0;
    virtual Job<std::shared_ptr<RMissionModel>> SelectRoadById(const std::string& missionId) = 0;
    virtual Job<std::shared_ptr<CMissionModel>> SelectChallengeById(const std::string& missionId) = 0;
    /// Adds to the rows there are; when not all arrive, empties the table and answers false.
    virtual Job<bool> InsertRoadAll(const ModelList<RMissionModel>& missions) = 0;
    virtual Job<ModelList<CMissionModel>> SelectChallengeAll() = 0;
    /// As `InsertRoadAll`.
    virtual Job<bool> InsertChallengeAll(const ModelList<CMissionModel>& missions) = 0;
    /// Never inserts; false when there is no such row.
    virtual Job<bool> UpdateChallenge(const CMissionModel& mission) = 0;
};

class MissionDataDao final : public IMissionDataDao, DataDao {
public:
    using DataDao::DataDao;

    Job<ModelList<RMissionModel>> SelectAllRoadMission() override;
    Job<ModelList<RMissionModel>> SelectRoadMissionByMap(const std::string& mapId) override;
    Job<std::shared_ptr<RMissionModel>> SelectRoadById(const std::string& missionId) override;
    Job<std::shared_ptr<CMissionModel>> SelectChallengeById(const std::string& missionId) override;
    Job<bool> InsertRoadAll(const ModelList<RMissionModel>& missions) override;
    Job<ModelList<CMissionModel>> SelectChallengeAll() override;
    Job<bool> InsertChallengeAll(const ModelList<CMissionModel>& missions) override;
    Job<bool> UpdateChallenge(const CMissionModel& mission) override;
};

} // namespace Tessaro::Model::DB::Dao
