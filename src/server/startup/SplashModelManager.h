#pragma once

#include "foundation/Singleton.h"

namespace Tessaro {

/// The start-up state that the splash scene's parts, the begin request and the model hub share. It goes with that
/// scene.
class SplashModelManager : public Singleton<SplashModelManager> {
public:
    /// The player has tapped start while signed in, or has finished signing up or in.
    Observable<bool> UiCompleted;
    /// The begin request succeeded, also when it reported a forced update or maintenance.
    Observable<bool> ServerCompleted;

    bool forceUpdate = false;
    std::string updateLink;
    std::string updateMessage;

    bool serverBlock = false; ///< The server is under maintenance.
    std::string serverMessage;

    // Set by the template.
    bool Reset = false; ///< Start with empty preferences and a new database.
};

} // namespace Tessaro
