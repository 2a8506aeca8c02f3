/*
 * Serves helmets, missions, achievements, event notices and mail, mostly through jobs that read a
 * table and shape the answer before the caller gets it. What the shaping needs from outside, the
 * worn helmet or a random number, is captured when the job is made, so it touches no state of the
 * hub. Mail is the exception: it comes from the server and goes straight to the caller's callback.
 */
#include "data/models/ModelManagerTables.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/core/Random.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/MailBoxApi.h"

#include <algorithm>

namespace Tessaro {
namespace {

constexpr size_t MissionGroupSize = 10;

/// The open missions of the first group that has any.
ModelList<CMissionModel> MissionCandidates(const ModelList<CMissionModel>& missions) {
    ModelList<CMissionModel> candidates;
    for (size_t i = 0; i < missions.size(); ++i) {
        // Checked at the start of each group, at 0, 10, 20 and so on. If missions 0 to 9 are
        // cleared and 12 and 15 are open, nothing has been found at 10, both are collected, and
        // the loop ends at 20. The groups follow the order in which the table gives the missions.
        if (i % MissionGroupSize == 0 && !candidates.empty()) break;
        if (!missions[i]->Cleared) candidates.push_back(missions[i]);
    }
    return candidates;
}

} // namespace

Job<ModelList<HelmetModel>> ModelManager::GetHelmetList() {
    // The worn helmet is read when the job is made, so a change made before the answer arrives
    // does not show in it.
    return _tables->helmets.Select().Map([worn = TessaroPref::GetCurrentHelmet()](ModelList<HelmetModel> helmets) {
        for (const auto& helmet : helmets)
            helmet->IsSelected.Set(helmet->HelmetId == worn);
        std::ranges::sort(helmets, {}, &HelmetModel::HelmetId);
        return helmets;
    });
}

void ModelManager::UpdateHelmetList() {
    GetHelmetList().Subscribe(this, [this](const ModelList<HelmetModel>& helmets) {
        // Checked when the answer arrives, not when it is asked for; without a profile the answer
        // is dropped.
        if (!ProfileModel) return;
        for (const auto& helmet : helmets) {
            const auto shown = ProfileModel->FindHelmet(helmet->HelmetId);
            if (!shown) continue;
            // A helmet won in this run is new in the profile only, and stays so until it has been looked at.
            if (shown->IsNew.Value()) helmet->IsNew.Set(true);
            shown->SetData(*helmet);
        }
    });
}

HelmetStat ModelManager::GetHelmetStat(std::string_view helmetId) const {
    // Without a profile no helmet can be found, so the call throws then for every id.
    const auto helmet = ProfileModel ? ProfileModel->FindHelmet(helmetId) : nullptr;
    if (!helmet) throw std::invalid_argument("Cannot find helmet : " + std::string(helmetId));
    return helmet->HelmetStat;
}

Job<std::shared_ptr<RMissionModel>> ModelManager::GetCurrentMission(const std::string& roadId) {
    return _tables->missions.SelectRoadById(roadId);
}

Job<std::shared_ptr<CMissionModel>> ModelManager::GetCurrentChallengeMission() {
    // Drawn here, since the game's chance belongs to the main thread.
    const float draw = Use<Random>().Value();
    return _tables->missions.SelectChallengeAll().Map([draw](const ModelList<CMissionModel>& missions) {
        const ModelList<CMissionModel> candidates = MissionCandidates(missions);
        if (candidates.empty()) return std::shared_ptr<CMissionModel>();
        // Scales the draw to an index: 0.5 with 7 candidates gives 3.5, cut to 3. The remainder
        // keeps the index in range even for a draw of 1, where 7 becomes 0.
        return candidates[static_cast<size_t>(draw * static_cast<float>(candidates.size())) % candidates.size()];
    });
}

void ModelManager::ChallengeMissionCleared(const std::string& missionId) {
    _tables->MarkCleared(missionId).Subscribe(this, [missionId](std::optional<bool> updated) {
        // An unknown mission gives no value and is not logged. The id is captured by copy, since
        // the caller's string may be gone by then.
        if (updated) CDebug::Log(missionId + (*updated ? " : mission update succeed" : " : mission update failed"));
    });
}

bool ModelManager::UpdateAchievement() {
    ModelList<AchievementModel> achievements;
    for (const auto& [id, achievement] : AchievementModels)
        achievements.push_back(achievement);
    return _tables->database.Transact([&] { _tables->achievements.InsertAll(achievements).Wait(); });
}

void ModelManager::UpdateAchievement(const std::shared_ptr<AchievementModel>& achievement) {
    // Adds the achievement or replaces the one with its id, then writes this single row, unlike
    // the overload that stores the whole map.
    AchievementModels[achievement->AId] = achievement;
    _tables->achievements.InsertOrUpdate(*achievement).Run();
}

void ModelManager::UpdateEventNotice(const EventNotice& notice) {
    _tables->events.Update(notice).Run();
}

void ModelManager::LoadMailList(Owner owner, const std::optional<std::string>& lastMailId, OnMailList onListCompleted) {
    TessaroNetworkManager::Instance()->MailBoxApi().List(owner, lastMailId, std::move(onListCompleted));
}

} // namespace Tessaro
