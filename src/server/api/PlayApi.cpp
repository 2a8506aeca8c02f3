/*
 * Sends the outcome of races, missions, achievements and tutorials to the server. Every reply goes
 * through OnPlayReply, which logs a refusal under the request's path before the call's own handler
 * sees it. The two race ends then confirm the balances in the hub, achievements and tutorials
 * report to a callback, and a mission's reply has no further effect.
 */
#include "server/api/PlayApi.h"

#include "data/models/ModelManager.h"
#include "data/records/PlayRecords.h"
#include "server/api/Reply.h"

namespace Tessaro::Network {
namespace {

namespace Records = Model::PlayModel;

/// As OnReply, after writing the error line for a code other than 0.
template <class T = Wire::Empty, class Handler>
HttpClient::Handler OnPlayReply(std::string_view path, Handler handler) {
    // The path is captured as a view, so its text has to outlive the request. The callers pass the
    // class's static constants, which do.
    return OnReply<T>([path, handler](const Reply<T>& reply) {
        reply.LogRefusal(fmt::format("{} - apiResponse Code : ", path));
        handler(reply);
    });
}

HttpClient::Handler ConfirmGoods(std::string_view path) {
    return OnPlayReply<Records::EndStageRes>(path, [](const Reply<Records::EndStageRes>& reply) {
        // A reply without balances leaves those in the hub alone. A race end has no callback, so
        // its caller does not hear of a failure.
        if (reply.Result() && reply.Result()->goods)
            ModelManager::Instance()->GoodsModel.Confirm(*reply.Result()->goods);
    });
}

} // namespace

void PlayApi::EndStage(const std::string& roadId, int star, int gold, int distance, std::int64_t record) {
    // The fields are filled by position. Star, gold and distance are all ints, so swapping two of
    // them would still compile.
    const Records::EndStageReq request{roadId, star, gold, distance, record};
    ApiSender::Send(this, EndStageApi, Wire::Write(request), ConfirmGoods(EndStageApi));
}

void PlayApi::EndChallenge(const std::string& roadId, int gold, int distance, std::int64_t record, int score,
                           int rainbowBoxCount) {
    const Records::EndChallengeReq request{roadId, gold, distance, record, score, rainbowBoxCount};
    ApiSender::Send(this, EndChallengeApi, Wire::Write(request), ConfirmGoods(EndChallengeApi));
}

void PlayApi::CompleteMission(const std::string& missionId, const std::string& message) {
    ApiSender::Send(this, CompleteMissionApi, Wire::Write(Records::CompleteMissionReq{missionId, message}),
                    OnPlayReply(CompleteMissionApi, [](const Reply<>&) {}));
}

void PlayApi::CompleteAchievement(Owner owner, const std::string& achievementId, OnCompleted onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<>& reply) { done(reply.Succeeded()); };
    ApiSender::Send(this, CompleteAchievementApi, Wire::Write(Records::CompleteAchievement{achievementId}),
                    OnPlayReply(CompleteAchievementApi, handle));
}

void PlayApi::CompleteTutorial(Owner owner, const std::string& tutorialId, bool skip, OnTutorialCompleted onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<Records::CompleteTutorialRes>& reply) {
        // Result is null on any failure, so a reward is only reported together with success.
        done(reply.Succeeded(), reply.Result() && reply.Result()->reward);
    };
    ApiSender::Send(this, CompleteTutorialApi, Wire::Write(Records::CompleteTutorial{tutorialId, skip}),
                    OnPlayReply<Records::CompleteTutorialRes>(CompleteTutorialApi, handle));
}

} // namespace Tessaro::Network
