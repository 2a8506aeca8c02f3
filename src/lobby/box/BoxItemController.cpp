/*
 * Brings the different box events onto one path. Each handler describes its box as an Opening,
 * Begin creates the effect, and Send makes the request; a good reply goes through SetBoxItem,
 * onOpened and Reveal, and a bad one to AskToRetry. The callbacks hold their own copies of the
 * Opening, so a box under way is not kept in a member. The bike card on show is kept, because its
 * camera must be released later.
 */
#include "lobby/box/BoxItemController.h"

#include "data/CTime.h"
#include "data/models/BikeCardModel.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "foundation/ui/Messages.h"
#include "lobby/box/TimerBox.h"
#include "lobby/cards/BikeCardUtil.h"
#include "race/RaceAccess.h"
#include "race/achievements/AchievementManager.h"
#include "server/TessaroNetworkManager.h"

namespace Tessaro::Controllers {
namespace {

using namespace Network;
using Look = GachaBoxOpenEffectController::BoxType;

constexpr int FreeBoxMinutes = 12 * 60;

Look LookOfLevel(int level) {
    switch (level) {
    case 1: return Look::BRONZE;
    case 2: return Look::SILVER;
    case 3: return Look::GOLD;
    // Levels outside 1 to 3, such as 0 or 4, look like paper.
    default: return Look::PAPER;
    }
}

} // namespace

void BoxItemController::AddCharacter(const std::string& characterId) {
    std::vector<std::string> owned = TessaroPref::GetCharacters();
    owned.push_back(characterId);
    TessaroPref::SetCharacters(owned);
}

void BoxItemController::OnCreate() {
    GetNode().SetName("BoxItemController");
    GetNode().KeepAcrossScenes();
}

void BoxItemController::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::OpenTimerBox, this, &BoxItemController::OpenTimerBox);
    GameEventManager::StartListening(GameEvent::OpenPlayBox, this, &BoxItemController::OpenPlayBox);
    GameEventManager::StartListening(GameEvent::OpenMailBox, this, &BoxItemController::OpenMailBox);
    GameEventManager::StartListening(GameEvent::OpenDroneBox, this, &BoxItemController::OpenDroneBox);
    GameEventManager::StartListening(GameEvent::OpenFreeGold, this, &BoxItemController::OpenFreeGold);
    // The effect raises this event when it closes, which is the moment to release the card's
    // camera.
    GameEventManager::StartListening(GameEvent::UIShowPre, this, &BoxItemController::DeleteCamera);
}

void BoxItemController::UnRegisterEvent() {
    GameEventManager::StopListening(this);
}

void BoxItemController::OpenTimerBox(const std::string& boxId) {
    // Cleared again by onCancelled when the player gives up, or by the effect's Close after the
    // reveal.
    Hub().IsBoxOpen = true;
    const TimerBox* box = TimerBox::Find(boxId);
    Begin({.look = box ? box->look : Look::PAPER,
           .request = [this, boxId](IItemApi& api, auto done) { api.OpenTimeBox(this, boxId, done); },
           .onOpened = [boxId] { SetNextBox(boxId); },
           .onCancelled = [] { Hub().IsBoxOpen = false; }});
}

void BoxItemController::OpenPlayBox(const Payload& payload) {
    // The payload comes in two forms: a pair of box id and level, where level 3 gives the gold
    // look, or a bare id, which gives paper.
    const auto* box = payload.Find<std::pair<std::string, int>>();
    const std::string boxId = box ? box->first : payload.As<std::string>();
    Begin({.look = box ? LookOfLevel(box->second) : Look::PAPER,
           .request = [this, boxId](IItemApi& api, auto done) { api.OpenPlayBox(this, boxId, done); },
           .startsOver = true});
}

void BoxItemController::OpenMailBox(const std::pair<std::string, Look>& mail) {
    const std::string& mailId = mail.first;
    Begin({.look = mail.second,
           .request = [this, mailId](IItemApi& api, auto done) { api.OpenMailBox(this, mailId, done); },
           .onOpened = [mailId] { GameEventManager::TriggerEvent(GameEvent::MailBoxOpened, mailId); },
           .startsOver = true});
}

void BoxItemController::OpenDroneBox() {
    // Without a look the Opening's default, gold, is used. As startsOver stays false, a retry
    // sends the request again under the same effect.
    Begin({.request = [this](IItemApi& api, auto done) { api.OpenAdDrone(this, done); }});
}

void BoxItemController::OpenFreeGold() {
    Begin({.request = [this](IItemApi& api, auto done) { api.OpenFreeGold(this, done); }});
}

void BoxItemController::Begin(Opening opening) {
    // Stored in the Opening before Send copies it, since the reply and the retry reach the effect
    // through that copy. A retry that starts over overwrites the old reference here.
    opening.effect = Instantiate(boxEffect).Require<Effect>();
    opening.effect->Init(opening.look);
    Send(opening);
}

void BoxItemController::Send(const Opening& opening) {
    const auto onReply = [this, opening](bool success, const std::optional<std::string>& type,
                                         const BoxReward& reward) {
        // On failure the type argument carries the server's reason instead of a reward type, and
        // it may be absent. On success it must be present.
        if (!success) return AskToRetry(opening, type);
        SetBoxItem(*type, reward);
        opening.onOpened();
        if (opening.effect) Reveal(*opening.effect, *type, reward);
    };
    opening.request(TessaroNetworkManager::Instance()->ItemApi(), onReply);
}

void BoxItemController::AskToRetry(const Opening& opening, const std::optional<std::string>& refusal) {
    // With the effect gone there is nothing to show the question on, so this counts as giving up.
    if (!opening.effect) return opening.onCancelled();

    const auto retry = [this, opening] {
        // A box that does not start over keeps its effect waiting and only repeats the request.
        // The others drop the effect first, because Begin makes a new one and plays the intro
        // again.
        if (!opening.startsOver) return Send(opening);
        opening.effect->GetNode().Destroy();
        Begin(opening);
    };
    const auto cancel = [opening] {
        opening.effect->GetNode().Destroy();
        opening.onCancelled();
    };
    const bool givesReason = opening.startsOver && refusal && !refusal->empty();
    BasicPopupComponent& popup = opening.startsOver ? BasicPopupComponent::GetInstance()
                                                    : Instantiate(basicPopup).Require<BasicPopupComponent>();
    popup.OpenPopupRawString(*opening.effect, givesReason ? *refusal : TextOf("networkError"), TextOf("retry"),
                             TextOf("cancel"), retry, cancel);
}

void BoxItemController::SetBoxItem(std::string_view type, const BoxReward& reward) {
    // Goods are confirmed whatever the type is. Types without a branch below, such as Crank,
    // change nothing else here.
    if (reward.goods) Hub().GoodsModel.Confirm(*reward.goods);

    if (type == RewardType::Gold) {
        Hub().ProfileModel->AddGold(reward.amount);
    } else if (type == RewardType::MyBike) {
        UpdateMyBike(*reward.myBike);
    } else if (type == RewardType::MailBike) {
        Hub().NewMailBox.Set(true);
        TessaroPref::SetNewMailBox(true);
    } else if (type == RewardType::Character) {
        AddCharacter(reward.id);
    }
}

void BoxItemController::UpdateMyBike(const MainModel::MyBike& record) {
    Hub().UpdateMyBike(std::make_shared<MyBikeModel>(record)).Subscribe(Hub(), [](int) {});
    if (const auto achievements = AchievementManager::Instance()) achievements->PurchaseBike();
}

void BoxItemController::SetNextBox(const std::string& boxId) {
    FreeBoxModel& model = Hub().FreeBoxModel;
    // Compares the entries that both lookups find, not the ids. Only the free box restarts the
    // wait: its opening time is stored and 12 * 60 = 720 minutes are set before the timer starts.
    // NextBox then follows for every timer box.
    if (TimerBox::Find(boxId) == TimerBox::Find(FreeBoxModel::BoxType::Free)) {
        TessaroPref::SetLastBoxTime(CTime::Instance().CurrentTime());
        model.RemainTime.Set(FreeBoxMinutes);
        CTime::Instance().StartTimerBox();
    }
    model.NextBox();
}

void BoxItemController::Reveal(Effect& effect, std::string_view type, const BoxReward& reward) {
    if (type == RewardType::Gold) {
        // The pieces must be in place before Open, because Open allows the box to open and OpenBox
        // piles up only the gold it finds under GoldParent.
        effect.ShowGold();
        effect.Open(Effect::Goods::Gold, reward.amount);
    } else if (type == RewardType::Crank) {
        effect.ShowCrank(reward.amount);
        effect.Open(Effect::Goods::Crank, reward.amount);
    } else {
        // Opened first, so that a card that cannot be made still leaves a box that can be closed.
        effect.Open();
        if (type == RewardType::Character) return effect.ShowRider(reward.id);
        // Every type not handled above is shown as a bike card, so the reward's id is taken as a
        // bike id. An unknown bike gives null, which DeleteCamera skips.
        bikeCardModel = effect.ShowBikeCard(reward.id);
    }
}

void BoxItemController::DeleteCamera() {
    if (bikeCardModel) BikeCardUtil::DespawnCamera(bikeCardModel->BikeCamera);
    // Cleared so that the next UIShowPre does not release the same camera again.
    bikeCardModel = nullptr;
}

} // namespace Tessaro::Controllers
