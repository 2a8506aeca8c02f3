#pragma once

#include "foundation/BaseController.h"

namespace Platform {
struct VideoRequest;
}

namespace Tessaro {

/// Shows a rewarded video for `GameEvent::ShowAdsReward`, and runs the event's action only when the video was watched
/// to its reward. It outlives scenes and keeps the next video loaded. Game time stands still while one plays.
class AdsManager : public BaseController {
public:
    using Action = std::function<void()>;

    void ShowAdsReward(const Action& action);
    /// Loads a video.
    void RequestReward() const;
    static VideoRequest CreateAdRequest();

private:
    void OnCreate() override;
    void OnStart() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;

    void Initialise();
    void ShowReward(const Action& action);
    void GiveReward(const Action& action) const { action(); }
    void OnLoadEnded(bool loaded);

    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpend() const;
    void HandleRewardBasedVideoClosed();

    /// The reward was earned during the present video.
    bool _rewarded = false;
    Action _onRewardCompleted;
    /// The player is waiting for the load that is under way.
    bool _showWhenLoaded = false;
};

} // namespace Tessaro
