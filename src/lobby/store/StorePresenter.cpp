/*
 * Lists the store's offers each time the screen is activated and lays the gold-for-crank ones out
 * as pooled cards in rows. A listing starts in RefreshItemsAsApi; its reply leads either to
 * MakeItems or to a question that can start it again. Deactivation returns the cards to the pool
 * and ends the event listening, so the next activation starts empty.
 */
#include "lobby/store/StorePresenter.h"

#include "foundation/ui/Clicks.h"
#include "foundation/ui/Messages.h"
#include "lobby/store/StoreConstants.h"
#include "lobby/store/StoreFreeGoldComponent.h"
#include "platform/core/Pool.h"
#include "platform/ui/Label.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/StoreApi.h"

namespace Tessaro::Ui {

void StorePresenter::OnCreate() {
    _spawnPool = Use<Pools>().Get(StoreConstants::PoolName);
    title->SetText(TextOf("store"));
}

void StorePresenter::OnStart() {
    OnClick(this, *backButton, [this] { GoBack(GameEvent::UIMain); }, {.throttle = 0.3});
}

void StorePresenter::OnActivate() {
    SetLength();
    RefreshItemsAsApi();
    // Paired with StopListening in OnDeactivate; otherwise each visit would add another listener.
    // The event is raised by a card whose exchange has failed.
    GameEventManager::StartListening(GameEvent::ShowError, this, &StorePresenter::ShowNetworkError);
}

void StorePresenter::OnFrame() {
    if (TakeBackKey()) GoBack(GameEvent::UIMain);
}

void StorePresenter::OnDeactivate() {
    if (_spawnPool) _spawnPool->DespawnAll();
    GameEventManager::StopListening(this);
}

void StorePresenter::SetLength() const {
    // The list gets what the header and the gap above it leave of the safe area: with heights of
    // 1000 and 120 that is 880 less RoomAboveList.
    scrollRoot->SetHeight(safePanel->Height() - headerPanel->Height() - RoomAboveList);
}

void StorePresenter::RefreshItemsAsApi() {
    // The spinner must go in any case, but the cards are only for the visit that asked for them.
    const Callback<bool, const std::vector<StoreItem>&> show(WhileActive(), [this](bool success, const auto& items) {
        success ? MakeItems(items) : OpenNetworkErrorPopup();
    });
    ShowSpinner(true);
    TessaroNetworkManager::Instance()->StoreApi().List(this, [show](bool success, const auto& items) {
        ShowSpinner(false);
        show(success, items);
    });
}

void StorePresenter::MakeItems(const std::vector<StoreItem>& items) {
    // Starting from 0 makes the first card open a new row. No old cards need removing here, since
    // a retry follows only a failed listing, which made none.
    _goldItemsCount = 0;
    for (const StoreItem& item : items)
        MakeItem(item);
    // The component's panel may be hidden from an earlier check, so the search has to include
    // inactive nodes.
    _freeGoldPanel->GetInTree<StoreFreeGoldComponent>(Include::Inactive)->CheckAndShow();
}

// Takes the offer by value because it fills in the picture before passing it on. Offers of other
// types are skipped and do not count towards a row.
void StorePresenter::MakeItem(StoreItem item) {
    if (item.itemType != StoreConstants::CrankFromGold) return;

    _goldRoot->SetActive(true);
    // The count before the increment decides: with three cards to a row, cards 1 and 4 would each
    // open one. Afterwards the count is the card's number from 1, used in its name.
    if (_goldItemsCount++ % CardsPerRow == 0)
        _currentItemParent = _spawnPool->Spawn(StoreConstants::ItemParentPrefab, _goldRoot.Get());
    item.MainImage = GetCrankFromGoldMainImageSprite(item.itemId);

    Node& card = _spawnPool->Spawn(StoreConstants::CrankFromGoldPrefab, _currentItemParent.Get());
    card.SetName("Offer" + std::to_string(_goldItemsCount));
    card.Require<StoreItemComponent>().SetData(item);
}

const std::string& StorePresenter::GetCrankFromGoldMainImageSprite(std::string_view itemId) const {
    if (itemId == StoreConstants::CrankFromGoldId2) return _crankFromGoldMainImage[1];
    if (itemId == StoreConstants::CrankFromGoldId3) return _crankFromGoldMainImage[2];
    // The first offer and any unknown id share this picture.
    return _crankFromGoldMainImage[0];
}

void StorePresenter::OpenNetworkErrorPopup() {
    const auto retry = [this] { RefreshItemsAsApi(); };
    const auto leave = [this] { GoBack(GameEvent::UIMain); };
    AskQuestion(WhileActive(), TextOf("networkError"), "retry", retry, "close", leave);
}

void StorePresenter::ShowNetworkError() {
    ShowMessage(this, TextOf("networkError"));
}

} // namespace Tessaro::Ui
