// Enhancing and breaking up share one hand-shake. `MyBikeEffect` starts the garage's animation while the request is
// under way, `RefreshMyBikeList` says that the reply has been applied, and the list changes when both are through.
#pragma once

#include "lobby/cards/CommonBikeListPresenter.h"
#include "lobby/garage/MyBikeEffect.h"

namespace Platform {
class UiRect;
}

namespace Tessaro {
class BikeUpgradeEffectController;
}

namespace Tessaro::Ui::main {

/// The grades that the garage can be filtered by.
enum class CardLevel { SS, S, A, B, C };

/// The garage: where an owned bike is chosen for riding, enhanced or broken up, and where slots are bought.
class NewMyBikePresenter : public CommonBikeListPresenter {
public:
    // Set by the template.
    Ref<Label> _bikeCount;
    Ref<Label> _limitCount;
    Ref<Button> _addInventoryButton;
    /// The three actions are children of the screen's first child, as the tutorial is, which they can be put before.
    Ref<Button> _breakUpButton;
    Ref<Label> _breakUpText;
    Ref<Button> _enhanceButton;
    Ref<Label> _enhanceText;
    Ref<Button> _useButton;
    Ref<Label> _useText;
    int _orgBreakUpSiblingIndex = 4;
    int _orgEnhanceSiblingIndex = 5;
    int _orgUseSiblingIndex = 6;
    /// Carries a BreakUpEffectComponent.
    Template _breakUpEffect;
    /// The upgrade scene.
    Template _enhanceEffect;
    Ref<Image> _bikeEnhanceLevel;
    Ref<Button> _showDropBox;
    Ref<Label> _showAll;
    /// Names the filter that is on.
    Ref<Label> _showAllTab;
    /// Pinned by its top to the top of a window that clips it: it drops to 0 and hides its own height higher.
    Ref<UiRect> _dropBoxPanel;
    Ref<Button> _showAllCard;
    /// By CardLevel.
    std::vector<Ref<Button>> _showGradeCards;
    /// The garage tutorial; without one, none is shown.
    Template _tutorial;

    /// The server's part of an enhancement or a break-up is done.
    void RefreshCard();
    void CloseUpgradeScene();

private:
    void OnActivate() override;
    void OnStart() override;
    void OnDeactivate() override;
    void SetLanguage() override;
    void ShowErrorPopUp() override;
    void Reload(bool reset) override;
    void ShowInfo(const NewBikeCardModel& card) override;

    void BindActions();
    void BindFilter();
    /// No pop-up is open, and no bike is on its way out.
    bool IsIdle() const { return !PopUpOpened && !_refreshing; }
    std::optional<int> IndexOfRidingBike() const;
    void RideFirstBike() const;
    void ShowWhetherRidden(bool ridden) const;
    void ApplyEffect(int level) const;

    void UseBike();
    void AskToBreakUp();
    void OpenUpgradeScene();

    void ShowParticle(int effect);
    void PlayBreakUp();
    /// Runs `refresh` when `seconds` have passed and the server's part is done.
    void ObserveRefreshCard(double seconds, std::function<void()> refresh);
    void StopObserving();
    void EnhanceResult(bool success) { _enhanceSuccess = success; }
    void UpdateMyBikes();

    void ShowDropBox();
    void ShowAllCard();
    void ShowCard(CardLevel level);

    void HideTutorialButtons();
    void ShowButton(int step);
    void EndTutorial();

    bool _initialized = false;

    bool _refreshing = false;
    Observable<bool> _serverCompleted;
    Observable<bool> _animationCompleted;
    DisposableGroup _disposable;
    bool _enhanceSuccess = false;
    Ref<Node> _breakUpTransform;
    Ref<BikeUpgradeEffectController> _upgradeEffectController;

    Ref<Node> _tutorialCanvas;
    /// The tutorial waits for the use button, or lets the enhance button through.
    bool _isTutorial = false;
    bool _allowTutorialEnhance = false;
};

} // namespace Tessaro::Ui::main
