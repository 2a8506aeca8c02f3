/*
 * Asks for confirmation and then breaks the bike up without further need of the pop-up.
 * SetBikeInfo supplies the id and the text, and confirming calls BreakUp, which starts the
 * garage's effect and sends the request. On success the server's goods are taken over first, then
 * the bike leaves the hub, and the list refresh is announced last.
 */
#include "lobby/garage/DisassemblePresenter.h"

#include "data/models/BikeCardModel.h"
#include "foundation/CDebug.h"
#include "foundation/GameEventManager.h"
#include "foundation/ui/Messages.h"
#include "lobby/garage/MyBikeEffect.h"
#include "platform/core/Format.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/BikeApi.h"

namespace Tessaro::Ui::main {
namespace {

void RemoveBike(const std::string& myBikeId) {
    const auto announce = [myBikeId](bool deleted) {
        if (!deleted) CDebug::LogError("Cannot delete : " + myBikeId);
        if (Hub().CurrentMyBikeModel.MyBikeId == myBikeId) Hub().CreateCurrentBikeData();
        GameEventManager::TriggerEvent(GameEvent::RefreshMyBikeList);
    };
    // A failed delete is announced too: the server has already broken the bike up, and the garage
    // waits for the refresh.
    Hub().DeleteMyBike(myBikeId).Subscribe(Hub(), announce, [announce](const std::string&) { announce(false); });
}

void BreakUp(const std::string& myBikeId) {
    GameEventManager::TriggerEvent(GameEvent::MyBikeEffect, MyBikeEffect::BreakUp);
    // The id is copied, because the pop-up may hold another bike's by the time the reply comes.
    TessaroNetworkManager::Instance()->BikeApi().BreakUp(Hub(), myBikeId, [myBikeId](bool success, const auto& goods) {
        if (!success) return GameEventManager::TriggerEvent(GameEvent::NetworkError);
        Hub().GoodsModel.Confirm(*goods);
        RemoveBike(myBikeId);
    });
}

} // namespace

void DisassemblePresenter::OnShow() {
    _title->SetText(TextOf("myBikeDisassembleTitle"));
    // The id is read at the click, so SetBikeInfo may be called after the pop-up is shown.
    OnConfirm([this] { BreakUp(_myBikeId); });
}

void DisassemblePresenter::SetBikeInfo(const BikeCardModel& card) {
    _myBikeId = card.MyBikeModel->MyBikeId;
    _body->SetText(Format(TextOf("myBikeDisassembleBody"), card.BikeModel->Level.Value(),
                          card.BikeModel->BikeName.Value(), card.MyBikeModel->BreakUpCrank.Value()));
}

} // namespace Tessaro::Ui::main
