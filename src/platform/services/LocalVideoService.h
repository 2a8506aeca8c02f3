#pragma once

#include "platform/core/Node.h"
#include "platform/reactive/Observable.h"
#include "platform/services/VideoService.h"

namespace Platform {

/// Plays a few seconds of the game's own animation on real time. The back key closes it.
class LocalVideoService : public VideoService {
public:
    static constexpr double LoadSeconds = 0.3;
    static constexpr float VideoSeconds = 6;

    /// What is on screen while a video is open. It follows `Progress` and calls Close.
    Template Film;
    /// While set, loading fails and a video that was loaded does not count.
    bool Failing = false;
    /// The share of the open video that has been watched; the reward is earned at 1.
    Observable<float> Progress;

    void Initialise(const VideoOptions& options) override { _options = options; }
    void Load(const VideoRequest& request) override;
    bool IsLoaded() const override { return _isLoaded && !Failing; }
    void Show() override;
    std::string AdapterName() const override { return "local"; }

    /// Before the video's end, there is no reward.
    void Close();

    void OnInput() override;
    void OnAdvance() override;

private:
    VideoOptions _options;
    bool _isLoaded = false;
    bool _isLoading = false;
    Ref<Node> _screen;
};

} // namespace Platform
