// The garage and the bike shop are both a row of cards, a turntable with the selected card's bike, and a panel about
// it. The list owns its cards and their cameras; a cell only borrows a card while it is in view. What a request changes
// is applied by a callback that belongs to the model hub, so that leaving the screen loses no reply.
#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/ui/Clicks.h"
#include "lobby/BasePresenter.h"
#include "lobby/PopUpParam.h"
#include "lobby/cards/BikeDragComponent.h"
#include "platform/ui/RecyclingList.h"

namespace Platform {
class Image;
class Label;
} // namespace Platform

namespace Tessaro {
class BasicPopupComponent;
class InGameEffectController;
namespace Bike {
class BikeController;
}
namespace Scripts::Model {
class BikeShopCameraController;
}
} // namespace Tessaro

namespace Tessaro::Ui {

class BikeCardComponent;
class BikeStatComponent;

class CommonBikeListPresenter : public BasePresenter, public ListSource, public IDragComponent {
public:
    static constexpr float CardSize = 180;
    static constexpr int CardsInView = 3;

    // Set by the template.
    Ref<Label> Title;
    Ref<Button> _backButton;
    Ref<RecyclingList> _bikeScroller;
    Template _bikeCellViewPrefab;
    Ref<Button> _leftButton;
    Ref<Button> _rightButton;
    Ref<Node> ShopLight;
    Ref<BikeShopCameraController> _bikeCameraController;
    Ref<BikeDragComponent> _bikeDragComponent;
    Ref<Node> _bikeInfoPanel;
    Ref<Label> _bikeName;
    Ref<Label> _pickInfo;
    Ref<Button> _bikeInfoButton;
    Ref<Image> _bikeGrade;
    Ref<BikeStatComponent> _bikeStatComponent;
    Ref<InGameEffectController> _effectController;

    /// The line that names who rides such a bike.
    static std::string GetPickMessage(const std::string& bikeId);

protected:
    using Card = std::shared_ptr<NewBikeCardModel>;

    /// Real seconds for which most of the buttons ignore a second click.
    static constexpr double ShortThrottle = 0.3;

    // A subclass calls these first.
    void OnActivate() override;
    void OnStart() override;
    void OnDeactivate() override;

    virtual void SetLanguage() = 0;
    virtual void ShowErrorPopUp();
    /// Empties the list. A subclass then adds its cards and ends with OnBikeDataInit.
    virtual void Reload(bool reset);
    /// A tap on a cell selects its card.
    virtual void BikeSelected(BikeCardComponent& cell);
    virtual void ShowInfo(const NewBikeCardModel& card);

    void AddCard(Card card);
    /// Lays the list out from `SelectedIndex` on; with `reset`, that card is also selected.
    void OnBikeDataInit(bool reset);
    /// Null when `SelectedIndex` names no card.
    Card SelectedCard() const;

    /// For a button that does nothing while a pop-up is open.
    ClickRule UnlessPopUp(double throttle = 0, AudioItem sound = AudioItem::NONE) const;
    void OpenPopUp(PopUpParam popUp);
    void RemoveWheelEffects() const;

    bool PopUpOpened = false;
    int SelectedIndex = 0;
    /// The list is laid out and a bike is shown.
    Observable<bool> Ready;
    /// The bike on the turntable.
    Ref<Bike::BikeController> BikeController;
    std::vector<Card> Data;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPopUpHidden() { PopUpOpened = false; }

    int CellCount() const override { return static_cast<int>(Data.size()); }
    float CellSize(int) const override { return CardSize; }
    Node& CellAt(RecyclingList& list, int index) override;
    void UpdateArrows() const;
    void NextPage() const;
    void PreviousPage() const;

    void SelectCard(int index);
    void MakeBike(const std::string& bikeId);
    void ChangeBike(Node& oldBike);
    void ReturnOldBike();
    void OnDrag(const PointerEvent& event) override;

    void ShowInfoPopUp(const std::string& description);
    void CloseInfoPopUp();

    /// The bike that is spinning out of sight.
    Ref<Node> _oldBike;
    Ref<BasicPopupComponent> _popUpObject;
    Subscription _changeDisposable;
};

} // namespace Tessaro::Ui
