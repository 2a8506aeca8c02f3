#pragma once

#include "platform/core/System.h"
#include "platform/reactive/Signal.h"

#include <string>

namespace Platform {

struct VideoOptions {
    std::string appId;
    bool pausesInBackground = false;
};

struct VideoRequest {
    std::string unitId;
    /// The devices that are to get test videos, separated by commas.
    std::string testDevices;
};

/// The service of rewarded videos, which holds one at a time. Its notices come on the main thread.
class VideoService : public System {
public:
    /// One of these two ends each Load, in a later frame.
    Signal<> Loaded;
    Signal<std::string> FailedToLoad;
    /// A showing, in order. The middle two are left out when the player closes the video early.
    Signal<> Opened;
    Signal<> Started;
    Signal<> Rewarded;
    Signal<> Completed;
    Signal<> Closed;
    /// The player followed a link in the video out of the game.
    Signal<> LeftApplication;

    virtual void Initialise(const VideoOptions& options) = 0;
    /// Joins a load that is under way.
    virtual void Load(const VideoRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// Covers the screen with the loaded video, which is then used up. Does nothing without one.
    virtual void Show() = 0;
    virtual std::string AdapterName() const = 0;
};

} // namespace Platform
