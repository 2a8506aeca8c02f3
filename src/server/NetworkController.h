#pragma once

#include "foundation/BaseController.h"

#include <optional>

namespace Tessaro::Controllers {

/// The network's standing chores: keeps the push token, shows the spinner while others wait for the server, and renews
/// the bike shop's offer when its countdown runs out. It shares the node "NetworkController" with the network manager.
class NetworkController : public BaseController {
public:
    /// Hears `GameEvent::UILoading`. There is never more than one spinner.
    void ShowLoading(bool show);
    /// Hears `GameEvent::RefreshShopList`.
    void RefreshShopList();
    /// Asks for a new offer, and again every two seconds until it comes.
    void SendShopRefresh(int gold);
    void OnTokenReceived(const std::string& token);

private:
    void OnCreate() override;
    void OnStart() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;

    void OnShopListed(int gold, bool success);

    bool _isBusy = false; ///< A timed renewal is under way.
    /// The spinner on show; a dead handle when it went with its pool.
    std::optional<Ref<Node>> _currentLoading;
};

} // namespace Tessaro::Controllers
