#pragma once

#include "foundation/Prelude.h"
#include "server/account/AccountInfo.h"

namespace Platform {
class Button;
class Label;
} // namespace Platform

namespace Tessaro::Ui::main::PopUp {

/// The pop-up for a provider account that another game account holds: keep this device's game, load the other, or
/// leave things as they are. It closes by deactivating its node.
class LoginSyncPresenter : public Component {
public:
    /// One account's figures and the button that chooses it.
    struct Side {
        Ref<Button> button;
        Ref<Label> caption;
        Ref<Label> gold;
        Ref<Label> crank;
        Ref<Label> bikeCount;
        Ref<Label> loginTime;
    };

    // Set by the template.
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Button> _ignoreButton;
    Ref<Label> _ignoreText;
    Side _current;
    Side _server;

    /// Fills the pop-up; the opener then activates it. `onDisable` may be empty, and runs when the pop-up closes.
    void SetData(ProviderType providerType, const std::string& providerId, const AccountInfo& currentInfo,
                 const AccountInfo& serverInfo, std::function<void()> onDisable);
    void LoadString(ProviderType providerType);
    static std::string GetDaysText(int days);
    /// Drops this device's data and restarts the game with the account that was just signed in to.
    static void SendSync();
    /// Forgets the games-service player whose account was turned down.
    void UnLoad() const;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Keep();
    void Load();
    void SignInToOtherAccount();

    ProviderType _providerType = ProviderType::None;
    std::string _providerId;
    std::function<void()> _onDisableAction;
};

} // namespace Tessaro::Ui::main::PopUp
