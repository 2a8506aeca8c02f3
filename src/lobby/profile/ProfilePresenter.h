#pragma once

#include "lobby/BasePresenter.h"
#include "lobby/profile/HelmetItemComponent.h"

namespace Platform {
class PageScroller;
class SunLight;
class UiRect;
} // namespace Platform

namespace Tessaro::Ui {

namespace main {
class BikeShopIndicators;
}
class CharacterPresenter;
class HelmetAchievementPresenter;
class HelmetPopUpPresenter;

/// The profile screen: the player's name and lifetime totals, the rider in the worn helmet, and the helmet collection.
class ProfilePresenter : public BasePresenter {
public:
    static constexpr int HelmetsPerPage = 3;

    // Set by the template: the layout,
    Ref<UiRect> safePanel;
    Ref<UiRect> characterPanel;
    Ref<UiRect> _characterView;
    Ref<UiRect> helmetRect;
    Ref<UiRect> missionRect;
    Ref<UiRect> distanceRect;
    Ref<UiRect> goldRect;
    Ref<UiRect> bicycleRect;
    // the captions,
    Ref<Label> profileHeaderName;
    Ref<Label> changeCharacterText;
    Ref<Label> helmetPanelName;
    Ref<Label> achieveText;
    Ref<Label> rankText;
    Ref<Label> missionName;
    Ref<Label> distanceName;
    Ref<Label> goldName;
    Ref<Label> ownBicycleName;
    // the values,
    Ref<Label> myNickNameText;
    Ref<Label> missionContent;
    Ref<Label> distanceContent;
    Ref<Label> goldContent;
    Ref<Label> ownBicycleContent;
    Ref<Label> helmetCount;
    Ref<Node> newMsgAlert;
    // the buttons,
    Ref<Button> backButton;
    Ref<Button> msgButton;
    Ref<Button> changeCharacter;
    Ref<Button> achieveButton;
    Ref<Button> rankButton;
    // the collection,
    Ref<Node> helmetItemRoot;
    Template helmetItemPrefab;
    Template helmetPagePrefab;
    Ref<PageScroller> _scroller;
    Ref<main::BikeShopIndicators> _indicators;
    // the preview, whose rider stands on the first child of the camera's node,
    Ref<Node> _characterCamera;
    Ref<SunLight> _characterLight;
    // and the pop-ups.
    Ref<HelmetPopUpPresenter> _helmetPopUp;
    Ref<HelmetAchievementPresenter> _achievementPopUp;
    Ref<CharacterPresenter> characterPopUp;

    void ShowMessages();
    /// Does nothing unless the player is signed in to the games service.
    void ShowRank() const;
    /// Makes it the worn helmet.
    void HelmetSelected(const std::string& helmetId);

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void OnDestroy() override;

    void ChangeFontSize() const;
    void CalculateHeight() const;
    void FollowTotals();
    void ShowBikeCount() const;
    void BindButtons();
    void HideMessage() { _popUpOpend.Set(false); }

    void LoadCharacter();
    void RemoveCharacter();
    void LoadHelmet(const std::string& helmetId);
    void UpdateHelmet();

    void BuildHelmetPages();
    void AddHelmetItem(const std::shared_ptr<HelmetModel>& helmet, Node& page);
    void ReplaceHelmetItem(int index, const std::shared_ptr<HelmetModel>& helmet);
    void FollowReplacements();
    void CountWhenUnlocked(const HelmetModel& helmet);
    void OpenHelmetPopUp(HelmetItemComponent::PopUpKind kind, const HelmetItem& item);

    Ref<Node> _character;
    Ref<Node> _curHelmet;
    std::vector<Ref<HelmetItemComponent>> _cells;
    Observable<int> _ownHelmetCount;
    Observable<bool> _popUpOpend;
};

} // namespace Tessaro::Ui
