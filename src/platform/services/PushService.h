#pragma once

#include "platform/core/System.h"

#include <functional>
#include <string>

namespace Platform {

/// The push-messaging service, of which the game needs only this device's registration token.
class PushService : public System {
public:
    /// Reports the token in a later frame, unless registering fails.
    virtual void Register(Owner owner, std::function<void(const std::string& token)> onToken) = 0;
};

/// Makes a token up the first time and keeps it in the data folder, where a reset of the game leaves it alone.
class LocalPushService : public PushService {
public:
    /// While set, registering fails.
    bool Failing = false;

    void Register(Owner owner, std::function<void(const std::string& token)> onToken) override;
};

} // namespace Platform
