// Every reward box of the game is opened here. A screen only raises one of the five open-box events; the opener shows
// the effect, sends the request, applies what the server chose and tells the effect what to reveal. It outlives scenes,
// so a reward is kept even when its effect is gone by the time the reply comes.
#pragma once

#include "foundation/BaseController.h"
#include "lobby/box/GachaBoxOpenEffectController.h"
#include "server/api/ItemApi.h"

namespace Tessaro::Controllers {

class BoxItemController : public BaseController {
public:
    // Set by the template.
    /// Asks whether to retry a timer, drone or free-gold box.
    Template basicPopup;
    Template boxEffect;

    /// Makes the rider an owned one; harmless for one that is.
    static void AddCharacter(const std::string& characterId);

private:
    using Effect = GachaBoxOpenEffectController;

    /// One box on its way from the event to the reward.
    struct Opening {
        Effect::BoxType look = Effect::BoxType::GOLD;
        std::function<void(Network::IItemApi&, Network::IItemApi::OnCompleted)> request;
        /// After the reward was applied, and after the player gave up.
        std::function<void()> onOpened = [] {};
        std::function<void()> onCancelled = [] {};
        /// The server's reason for a refusal is shown, and a retry starts the whole show again.
        bool startsOver = false;
        Ref<Effect> effect;
    };

    void OnCreate() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;

    void OpenTimerBox(const std::string& boxId);
    void OpenPlayBox(const Payload& payload);
    void OpenMailBox(const std::pair<std::string, Effect::BoxType>& mail);
    void OpenDroneBox();
    void OpenFreeGold();
    void DeleteCamera();

    void Begin(Opening opening);
    void Send(const Opening& opening);
    void AskToRetry(const Opening& opening, const std::optional<std::string>& refusal);

    static void SetBoxItem(std::string_view type, const Network::BoxReward& reward);
    static void UpdateMyBike(const MainModel::MyBike& record);
    static void SetNextBox(const std::string& boxId);
    void Reveal(Effect& effect, std::string_view type, const Network::BoxReward& reward);

    /// The card on show, whose camera is released when the effect closes.
    std::shared_ptr<BikeCardModel> bikeCardModel;
};

} // namespace Tessaro::Controllers
