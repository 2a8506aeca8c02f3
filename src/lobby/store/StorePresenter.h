#pragma once

#include "lobby/BasePresenter.h"
#include "lobby/store/StoreItemComponent.h"

#include <array>

namespace Platform {
class Pool;
class UiRect;
} // namespace Platform

namespace Tessaro::Ui {

/// The store screen: cranks for gold, and gold for a video. It asks the server for the offers each time it is shown.
class StorePresenter : public BasePresenter {
public:
    static constexpr int CardsPerRow = 3;
    /// The height that the safe area keeps from the list, besides the header's.
    static constexpr float RoomAboveList = 120;

    // Set by the template.
    Ref<Label> title;
    Ref<UiRect> safePanel;
    Ref<UiRect> headerPanel;
    Ref<UiRect> scrollRoot;
    /// Holds the rows of cards; inactive until there is one.
    Ref<Node> _goldRoot;
    Ref<Button> backButton;
    Ref<Node> _freeGoldPanel;
    /// The paths of the three offers' sprites.
    std::array<std::string, 3> _crankFromGoldMainImage;

    void SetLength() const;
    void RefreshItemsAsApi();
    void MakeItems(const std::vector<StoreItem>& items);
    void MakeItem(StoreItem item);
    void OpenNetworkErrorPopup();
    void ShowNetworkError();
    const std::string& GetCrankFromGoldMainImageSprite(std::string_view itemId) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    Ref<Pool> _spawnPool;
    Ref<Node> _currentItemParent;
    int _goldItemsCount = 0;
};

} // namespace Tessaro::Ui
