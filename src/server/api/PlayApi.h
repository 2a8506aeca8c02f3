#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Network {

/// Reports what the player has achieved. Here code 501 is an ordinary failure: a race is never ended by a reset.
class IPlayApi : public Object {
public:
    using OnCompleted = std::function<void(bool success)>;
    /// `reward`: the server has mailed the tutorial's reward.
    using OnTutorialCompleted = std::function<void(bool success, bool reward)>;

    /// The reply sets and stores the balances. `distance` is in metres, `record` in milliseconds.
    virtual void EndStage(const std::string& roadId, int star, int gold, int distance, std::int64_t record) = 0;
    /// As EndStage.
    virtual void EndChallenge(const std::string& roadId, int gold, int distance, std::int64_t record, int score,
                              int rainbowBoxCount) = 0;
    virtual void CompleteMission(const std::string& missionId, const std::string& message) = 0;
    virtual void CompleteAchievement(Owner owner, const std::string& achievementId, OnCompleted onCompleted) = 0;
    virtual void CompleteTutorial(Owner owner, const std::string& tutorialId, bool skip,
                                  OnTutorialCompleted onCompleted) = 0;
};

class PlayApi final : public IPlayApi {
public:
    static constexpr std::string_view EndStageApi = "play/end/stage";
    static constexpr std::string_view EndChallengeApi = "play/end/challenge";
    static constexpr std::string_view CompleteMissionApi = "play/complete/mission";
    static constexpr std::string_view CompleteAchievementApi = "play/complete/achievement";
    static constexpr std::string_view CompleteTutorialApi = "play/complete/tutorial";

    void EndStage(const std::string& roadId, int star, int gold, int distance, std::int64_t record) override;
    void EndChallenge(const std::string& roadId, int gold, int distance, std::int64_t record, int score,
                      int rainbowBoxCount) override;
    void CompleteMission(const std::string& missionId, const std::string& message) override;
    void CompleteAchievement(Owner owner, const std::string& achievementId, OnCompleted onCompleted) override;
    void CompleteTutorial(Owner owner, const std::string& tutorialId, bool skip,
                          OnTutorialCompleted onCompleted) override;
};

} // namespace Tessaro::Network
